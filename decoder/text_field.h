#pragma once
// Filling the fixed-size ANSI text fields of the track record.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vbmp3 {

using LeadBytePredicate = bool (*)(std::uint8_t);

// Copies text into field (capacity bytes, NUL-padded). Text that does not fit is cut at a
// character boundary of the code page whose lead bytes is_lead tells, so that at least one
// NUL always remains; copying also stops at a NUL in the text.
void FillAnsiField(char* field, std::size_t capacity, std::string_view text,
                   LeadBytePredicate is_lead);

// Lead bytes of code page 932 (Shift_JIS as Windows has it).
bool IsCp932LeadByte(std::uint8_t b);

}  // namespace vbmp3
