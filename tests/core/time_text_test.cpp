/*
 * Checks the text of a time in seconds: minutes and seconds with at least two digits each, and no
 * hours.
 */
#include "core/time_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace sorane {
namespace {

TEST(TimeTextTest, FormatsMinutesAndSeconds) {
  struct Case {
    std::int32_t seconds;
    const char16_t* expected;
  };
  // The last row is the largest 32-bit value: 35791394 * 60 + 7 = 2147483647.
  const Case cases[] = {
      {0, u"00:00"},
      {9, u"00:09"},
      {59, u"00:59"},
      {60, u"01:00"},
      {599, u"09:59"},
      {3599, u"59:59"},
      {3600, u"60:00"},  // minutes run on past an hour
      {3665, u"61:05"},
      {5999, u"99:59"},
      {6000, u"100:00"},  // and widen past two digits
      {std::numeric_limits<std::int32_t>::max(), u"35791394:07"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TimeText(c.seconds), c.expected) << c.seconds;
  }
}

// The smallest value is included because its negation does not fit 32 bits, so flipping the sign
// would not handle it.
TEST(TimeTextTest, NegativeSecondsReadAsZero) {
  for (const std::int32_t seconds :
       {-1, -5, -60, -3665, std::numeric_limits<std::int32_t>::min()}) {
    EXPECT_EQ(TimeText(seconds), u"00:00") << seconds;
  }
}

}  // namespace
}  // namespace sorane
