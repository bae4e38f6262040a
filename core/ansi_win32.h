#pragma once
// Conversions at the edge of the Windows API: the player keeps text as UTF-16; file
// contents, the profile functions and the decoder library take the system ANSI code page.
#include <optional>
#include <string>
#include <string_view>

namespace sorane {

// Characters the code page lacks become its default character; nothing is mapped to a
// look-alike ("é" never turns into "e"). For text that is shown or stored as text.
std::string ToAnsi(std::u16string_view text);
// The same conversion, or nullopt when a character would be lost. For names of files: a lost
// character becomes "?", which the directory search reads as a wildcard, and a best-fit
// look-alike can name another file.
std::optional<std::string> ToAnsiExact(std::u16string_view text);
std::u16string FromAnsi(std::string_view bytes);

// The name of an existing file or folder under which every ANSI call reaches it: the path
// itself when all its characters exist in the code page, else its short (8.3) form when the
// file system keeps one that does. nullopt when there is none.
std::optional<std::u16string> AnsiReachablePath(std::u16string_view path);
// The same for a file that may not exist yet (one about to be written has no short name):
// then its folder is taken by its short name, and the file's own name must be spelt as it
// stands.
std::optional<std::u16string> AnsiReachableFilePath(std::u16string_view path);

// Views UTF-16 text as the wchar_t of the Windows API (both are 16-bit there).
inline const wchar_t* W(const std::u16string& text) {
  return reinterpret_cast<const wchar_t*>(text.c_str());
}
inline const wchar_t* W(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }

}  // namespace sorane
