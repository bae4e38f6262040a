#pragma once
// Conversions at the edge of the Windows API: the player keeps text as UTF-16; file
// contents, the profile functions and the decoder library take the system ANSI code page.
#include <string>
#include <string_view>

namespace sorane {

std::string ToAnsi(std::u16string_view text);
std::u16string FromAnsi(std::string_view bytes);

// Views UTF-16 text as the wchar_t of the Windows API (both are 16-bit there).
inline const wchar_t* W(const std::u16string& text) {
  return reinterpret_cast<const wchar_t*>(text.c_str());
}
inline const wchar_t* W(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }

}  // namespace sorane
