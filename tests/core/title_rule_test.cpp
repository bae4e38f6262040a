#include "core/title_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace sorane {
namespace {

using namespace std::string_view_literals;

constexpr std::u16string_view kName = u"01 track.mp3"sv;

TEST(TitleLineTest, ChoosesBetweenTitleAndDisplayName) {
  struct Case {
    std::u16string_view title;
    std::u16string_view expected;
  };
  const Case cases[] = {
      {u"Hello World"sv, u" Hello World"sv},
      {u"Hello World\0\0\0\0"sv, u" Hello World"sv},  // NUL padding of the record
      {u"A Day in the Life"sv, u" 01 track.mp3"sv},   // space as second character
      {u" Leading space"sv, u" 01 track.mp3"sv},
      {u"  "sv, u" 01 track.mp3"sv},
      {u""sv, u" 01 track.mp3"sv},
      {std::u16string_view(u"\0\0\0\0\0\0\0\0", 8), u" 01 track.mp3"sv},  // all NUL
      {u"\0Hidden"sv, u" 01 track.mp3"sv},  // text after the first NUL does not count
      {u"X"sv, u" X"sv},                    // a one-character title is shown
      {u"AB CD"sv, u" AB CD"sv},            // only the first two characters are tested
      {u"\u3000空音"sv, u" \u3000空音"sv},  // the ideographic space is no ordinary space
      {u"\tTab"sv, u" \tTab"sv},
      {u"ABCDEFGHIJKLMNOPQRSTUVWXY"sv, u" ABCDEFGHIJKLMNOPQRST"sv},  // 25 -> 20
      {u"ABCDEFGHIJKLMNOPQRST"sv, u" ABCDEFGHIJKLMNOPQRST"sv},
      {u"ABCDEFGHIJKLMNOPQRSTU"sv, u" ABCDEFGHIJKLMNOPQRST"sv},
      {u"ABCDEFGHIJKLMNOPQRS\U0001F3B5Z"sv,
       u" ABCDEFGHIJKLMNOPQRS\U0001F3B5"sv},  // pair kept whole
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TitleLine(c.title, kName), c.expected)
        << testing::PrintToString(std::u16string(c.title));
  }
}

TEST(TitleLineTest, DisplayNameIsShownWhole) {
  const std::u16string long_name(60, u'名');
  EXPECT_EQ(TitleLine(u"", long_name), u" " + long_name);
  EXPECT_EQ(TitleLine(u"", u""), u" ");
}

}  // namespace
}  // namespace sorane
