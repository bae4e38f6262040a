/*
 * Formats seconds as minutes and seconds, both through one zero-padding helper.
 */
#include "core/time_text.h"

#include <algorithm>

namespace sorane {
namespace {

void AppendNumber(std::u16string& out, std::int32_t value, int min_digits) {
  char16_t digits[12];
  int n = 0;
  // Digits come out lowest first and are appended in reverse; the loop runs at least once, so 0
  // still yields a digit and pads to "00".
  do {
    digits[n++] = static_cast<char16_t>(u'0' + value % 10);
    value /= 10;
  } while (value > 0);
  for (int i = n; i < min_digits; ++i) out += u'0';
  while (n > 0) out += digits[--n];
}

}  // namespace

std::u16string TimeText(std::int32_t seconds) {
  seconds = std::max<std::int32_t>(seconds, 0);
  std::u16string text;
  AppendNumber(text, seconds / 60, 2);
  text += u':';
  AppendNumber(text, seconds % 60, 2);
  return text;
}

}  // namespace sorane
