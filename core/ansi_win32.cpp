/*
 * Converts between UTF-16 and the ANSI code page in two passes, the first measuring the result and
 * the second filling a string of that size.
 */
#include <windows.h>

#include "core/ansi.h"

namespace sorane {

std::string ToAnsi(std::u16string_view text) {
  // The API rejects a length of 0, so empty text is answered here.
  if (text.empty()) return {};
  const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
  const int size = static_cast<int>(text.size());
  // With an explicit length no terminator is counted, and NULs inside the text are converted too.
  // A failed measurement yields an empty string.
  const int bytes = WideCharToMultiByte(CP_ACP, 0, wide, size, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(bytes > 0 ? bytes : 0), '\0');
  if (bytes > 0) WideCharToMultiByte(CP_ACP, 0, wide, size, out.data(), bytes, nullptr, nullptr);
  return out;
}

std::u16string FromAnsi(std::string_view bytes) {
  if (bytes.empty()) return {};
  const int size = static_cast<int>(bytes.size());
  const int chars = MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
  std::u16string out(static_cast<size_t>(chars > 0 ? chars : 0), u'\0');
  if (chars > 0) {
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, reinterpret_cast<wchar_t*>(out.data()), chars);
  }
  return out;
}

}  // namespace sorane
