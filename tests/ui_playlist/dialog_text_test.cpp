#include "ui/playlist/dialog_text.h"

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
    EXPECT_EQ(ConvertFilter(c.filter), c.converted)
        << testing::PrintToString(std::u16string(c.filter));
  }
}

TEST(OpenDialogResultTest, SingleStopsAtNulMultipleKeepsInnerNuls) {
  struct Case {
    std::u16string_view buffer;
    bool multiple;
    std::u16string_view result;
  };
  const Case cases[] = {
      {u"C:\\Music\\Intro.mp3\0\0\0\0"sv, false, u"C:\\Music\\Intro.mp3"sv},
      {u"C:\\Music\\Intro.mp3\0\0\0\0"sv, true, u"C:\\Music\\Intro.mp3"sv},
      {u"C:\\Music\0b.mp3\0a.mp3\0\0\0\0"sv, true, u"C:\\Music\0b.mp3\0a.mp3"sv},
      {u"C:\\Music\0b.mp3\0a.mp3\0\0\0\0"sv, false, u"C:\\Music"sv},
      {u"C:\\\0a.mp3\0\0"sv, true, u"C:\\\0a.mp3"sv},
      {u"\0\0\0\0"sv, true, u""sv},
      {u"\0\0\0\0"sv, false, u""sv},
      {u""sv, true, u""sv},
      {u"C:\\no-nul"sv, false, u"C:\\no-nul"sv},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OpenDialogResult(c.buffer, c.multiple), c.result)
        << testing::PrintToString(std::u16string(c.buffer)) << " multiple=" << c.multiple;
  }
}

}  // namespace
}  // namespace sorane
