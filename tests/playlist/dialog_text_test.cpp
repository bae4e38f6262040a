#include "playlist/dialog_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace sorane {
namespace {

using namespace std::string_view_literals;

TEST(ConvertFilterTest, BarsAndColonsBecomeNuls) {
  struct Case {
    std::u16string_view filter;
    std::u16string_view converted;
  };
  const Case cases[] = {
      {u"mp3ファイル (*.mp3)|*.mp3"sv, u"mp3ファイル (*.mp3)\0*.mp3\0\0"sv},
      {u"再生リストファイル (*.lst)|*.lst"sv, u"再生リストファイル (*.lst)\0*.lst\0\0"sv},
      {u"全てのファイル (*.*)| *.*"sv, u"全てのファイル (*.*)\0 *.*\0\0"sv},
      {u"a:b|c|d"sv, u"a\0b\0c\0d\0\0"sv},
      {u"ポップ|*.mp3"sv, u"ポップ\0*.mp3\0\0"sv},
      {u""sv, u"\0\0"sv},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ConvertFilter(c.filter), c.converted) << testing::PrintToString(std::u16string(c.filter));
  }
}

TEST(OpenDialogResultTest, SingleStopsAtNulMultipleKeepsInnerNuls) {
  struct Case {
    std::string_view buffer;
    bool multiple;
    std::string_view result;
  };
  const Case cases[] = {
      {"C:\\Music\\Intro.mp3\0\0\0\0"sv, false, "C:\\Music\\Intro.mp3"sv},
      {"C:\\Music\\Intro.mp3\0\0\0\0"sv, true, "C:\\Music\\Intro.mp3"sv},
      {"C:\\Music\0b.mp3\0a.mp3\0\0\0\0"sv, true, "C:\\Music\0b.mp3\0a.mp3"sv},
      {"C:\\Music\0b.mp3\0a.mp3\0\0\0\0"sv, false, "C:\\Music"sv},
      {"C:\\\0a.mp3\0\0"sv, true, "C:\\\0a.mp3"sv},
      {"\0\0\0\0"sv, true, ""sv},
      {"\0\0\0\0"sv, false, ""sv},
      {""sv, true, ""sv},
      {"C:\\no-nul"sv, false, "C:\\no-nul"sv},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OpenDialogResult(c.buffer, c.multiple), c.result)
        << testing::PrintToString(std::string(c.buffer)) << " multiple=" << c.multiple;
  }
}

}  // namespace
}  // namespace sorane
