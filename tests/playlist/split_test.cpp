/*
 * Checks how TextPieces cuts text at exact matches of a delimiter and hands out the pieces by an
 * index that starts at 1. One test compares the full result of single splits from a table; the
 * other runs splits, Add and Remove on one object, where they all work on the same list.
 */
#include "playlist/split.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace sorane {
namespace {

using namespace std::string_view_literals;
using Items = std::vector<std::u16string>;

// Runs up to and including Count(), since the last piece has that index.
Items ItemsOf(const TextPieces& split) {
  Items items;
  for (std::int32_t i = 1; i <= split.Count(); ++i) items.push_back(split.Item(i));
  return items;
}

TEST(cSplitTest, SplitText) {
  struct Case {
    std::u16string_view text;
    std::u16string_view delimiter;
    Items items;
  };
  // The length is given because a view made from the bare literal would end at the NUL and be
  // empty.
  const std::u16string_view nul(u"\0", 1);
  // In "a, b,, c" the comma at 4 is followed by another comma, so the second match is at 5 and the
  // piece keeps its comma: "b,".
  const Case cases[] = {
      {u"C:\\Music\\a.mp3"sv, nul, {u"C:\\Music\\a.mp3"}},
      {u"C:\\Music\0a.mp3\0b.mp3"sv, nul, {u"C:\\Music", u"a.mp3", u"b.mp3"}},
      {u""sv, nul, {u""}},
      {u"a\0"sv, nul, {u"a", u""}},
      {u"\0\0"sv, nul, {u"", u"", u""}},
      {u"a, b,, c"sv, u", "sv, {u"a", u"b,", u"c"}},  // a longer delimiter, exact match
      {u"a|b|"sv, u"|"sv, {u"a", u"b", u""}},
      {u"aXb"sv, u"x"sv, {u"aXb"}},  // case matters
      {u"a|b"sv, u""sv, {u"a|b"}},   // an empty delimiter finds nothing
  };
  for (const auto& c : cases) {
    TextPieces split;
    split.SplitText(c.text, c.delimiter);
    EXPECT_EQ(ItemsOf(split), c.items) << testing::PrintToString(std::u16string(c.text));
  }
}

TEST(cSplitTest, AppendsAndRemovesByOneBasedIndex) {
  TextPieces split;
  split.SplitText(u"a|b", u"|");
  split.SplitText(u"c", u"|");  // a second split appends
  split.Add(u"d");
  EXPECT_EQ(ItemsOf(split), (Items{u"a", u"b", u"c", u"d"}));
  EXPECT_EQ(split.Item(0), u"");
  EXPECT_EQ(split.Item(5), u"");
  EXPECT_EQ(split.Item(-1), u"");
  split.Remove(0);
  split.Remove(5);
  EXPECT_EQ(split.Count(), 4);
  // Later pieces move down: c goes from 3 to 2 and d from 4 to 3, so the Remove(3) below takes d.
  split.Remove(2);
  EXPECT_EQ(ItemsOf(split), (Items{u"a", u"c", u"d"}));
  split.Remove(3);
  EXPECT_EQ(ItemsOf(split), (Items{u"a", u"c"}));
}

}  // namespace
}  // namespace sorane
