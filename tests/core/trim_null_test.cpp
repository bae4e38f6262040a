/*
 * Checks that TrimNull keeps what stands before the first NUL of a UTF-16 view.
 */
#include "core/trim_null.h"

#include <gtest/gtest.h>

#include <string_view>

namespace sorane {
namespace {

using namespace std::string_view_literals;

TEST(TrimNullTest, CutsBeforeTheFirstNul) {
  struct Case {
    std::u16string_view text;
    std::u16string_view expected;
  };
  // The sv suffix carries the embedded and trailing NULs into the view; a plain literal would end
  // at the first.
  const Case cases[] = {
      {u""sv, u""sv},
      {u"Hello"sv, u"Hello"sv},
      {u"Hello\0\0\0"sv, u"Hello"sv},
      {u"ab\0cd\0"sv, u"ab"sv},
      {u"\0Hello"sv, u""sv},
      {u"\0\0\0\0"sv, u""sv},
      {u"空の音\0"sv, u"空の音"sv},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TrimNull(c.text), c.expected) << testing::PrintToString(std::u16string(c.text));
  }
}

}  // namespace
}  // namespace sorane
