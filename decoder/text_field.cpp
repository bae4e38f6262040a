/*
 * Copies text into a fixed-size field character by character, so that a double-byte character is
 * never split.
 */
#include "decoder/text_field.h"

#include <cstring>

namespace vbmp3 {

void FillAnsiField(char* field, std::size_t capacity, std::string_view text,
                   LeadBytePredicate is_lead) {
  std::memset(field, 0, capacity);
  if (capacity == 0) return;
  std::size_t used = 0;
  while (used < text.size() && text[used] != '\0') {
    // With capacity 4, the bytes 82 A0 82 A2 keep only the first pair: the second would need all
    // four bytes.
    const std::size_t len = is_lead(static_cast<std::uint8_t>(text[used])) ? 2 : 1;
    // A lead byte without its trail byte is not a character either.
    if (used + len > capacity - 1 || used + len > text.size() ||
        (len == 2 && text[used + 1] == '\0'))
      break;
    used += len;
  }
  std::memcpy(field, text.data(), used);
}

bool IsCp932LeadByte(std::uint8_t b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

}  // namespace vbmp3
