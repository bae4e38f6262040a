#include <windows.h>

#include <vector>

#include "core/ansi_win32.h"

namespace sorane {
namespace {

// WC_NO_BEST_FIT_CHARS and the lost-character report are refused (ERROR_INVALID_FLAGS,
// ERROR_INVALID_PARAMETER) when the ANSI code page is UTF-8, as Windows 10 lets a user set
// it; there every character has a form and only a lone surrogate is lost.
bool AnsiIsUtf8() { return GetACP() == CP_UTF8; }

// Bytes of `text` in the ANSI code page; `lost` (when given) tells whether a character had
// no form there.
std::string Convert(std::u16string_view text, bool* lost) {
  if (lost) *lost = false;
  if (text.empty()) return {};
  const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
  const int size = static_cast<int>(text.size());
  const bool utf8 = AnsiIsUtf8();
  const DWORD flags = utf8 ? (lost ? WC_ERR_INVALID_CHARS : 0) : WC_NO_BEST_FIT_CHARS;
  BOOL used_default = FALSE;
  BOOL* report = (lost && !utf8) ? &used_default : nullptr;
  const int bytes = WideCharToMultiByte(CP_ACP, flags, wide, size, nullptr, 0, nullptr, report);
  if (bytes <= 0) {
    if (lost) *lost = true;
    return {};
  }
  std::string out(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(CP_ACP, flags, wide, size, out.data(), bytes, nullptr, report);
  if (lost) *lost = used_default != FALSE;
  return out;
}

}  // namespace

std::string ToAnsi(std::u16string_view text) { return Convert(text, nullptr); }

std::optional<std::string> ToAnsiExact(std::u16string_view text) {
  bool lost = false;
  std::string out = Convert(text, &lost);
  if (lost) return std::nullopt;
  return out;
}

std::u16string FromAnsi(std::string_view bytes) {
  if (bytes.empty()) return {};
  const int size = static_cast<int>(bytes.size());
  const int chars = MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
  std::u16string out(static_cast<size_t>(chars > 0 ? chars : 0), u'\0');
  if (chars > 0) {
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, reinterpret_cast<wchar_t*>(out.data()),
                        chars);
  }
  return out;
}

std::optional<std::u16string> AnsiReachablePath(std::u16string_view path) {
  if (ToAnsiExact(path)) return std::u16string(path);
  const std::u16string whole(path);
  const DWORD needed = GetShortPathNameW(W(whole), nullptr, 0);
  if (needed == 0) return std::nullopt;
  std::vector<wchar_t> buffer(needed);
  const DWORD length = GetShortPathNameW(W(whole), buffer.data(), needed);
  if (length == 0 || length >= needed) return std::nullopt;
  std::u16string short_path(reinterpret_cast<const char16_t*>(buffer.data()), length);
  // Where the volume keeps no short names, the long name comes back unchanged.
  if (!ToAnsiExact(short_path)) return std::nullopt;
  return short_path;
}

std::optional<std::u16string> AnsiReachableFilePath(std::u16string_view path) {
  if (auto kept = AnsiReachablePath(path)) return kept;
  const auto slash = path.find_last_of(u'\\');
  if (slash == std::u16string_view::npos) return std::nullopt;
  const std::u16string_view name = path.substr(slash);
  if (!ToAnsiExact(name)) return std::nullopt;
  const std::optional<std::u16string> folder = AnsiReachablePath(path.substr(0, slash));
  if (!folder) return std::nullopt;
  return *folder + std::u16string(name);
}

}  // namespace sorane
