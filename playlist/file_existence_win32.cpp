#include "playlist/file_existence_win32.h"

#include <windows.h>

#include <optional>

#include "core/ansi_win32.h"
#include "core/handles_win32.h"

namespace sorane {
namespace {

constexpr DWORD kNotOrdinary =
    FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

Existence OfAttributes(DWORD attributes) {
  return (attributes & kNotOrdinary) == 0 ? Existence::kExists : Existence::kMissing;
}

// The attributes of the name itself when they give the search's answer for sure: the name
// is there, or its folder is and the name is not. Every other failure can differ from the
// search's (a file taken for a folder is "path not found" to the one and "not a folder" to
// the other), so it is left to the search.
std::optional<Existence> SureAttributes(const std::string& name) {
  const DWORD attributes = GetFileAttributesA(name.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) return OfAttributes(attributes);
  if (GetLastError() == ERROR_FILE_NOT_FOUND) return Existence::kMissing;
  return std::nullopt;
}

Existence Search(const std::string& pattern) {
  WIN32_FIND_DATAA found;
  UniqueFind find(FindFirstFileA(pattern.c_str(), &found));
  if (!find) {
    switch (GetLastError()) {
      case ERROR_FILE_NOT_FOUND:
      case ERROR_PATH_NOT_FOUND:
      case ERROR_NO_MORE_FILES:
        return Existence::kMissing;
      default:  // a bad name, a drive not ready, a share that is gone, a name too long
        return Existence::kFailed;
    }
  }
  do {
    if ((found.dwFileAttributes & kNotOrdinary) == 0) return Existence::kExists;
  } while (FindNextFileA(find.get(), &found));
  return Existence::kMissing;
}

}  // namespace

bool MayMatchOtherNames(std::u16string_view path) {
  // Besides ? and *, the file systems of Windows take < > and " in a search pattern as the
  // wildcards DOS_STAR, DOS_QM and DOS_DOT (FsRtlIsNameInExpression); Wine does not. A
  // pattern that ends in a separator names no file for the search but a folder for the
  // attributes, so it keeps the search as well.
  if (path.find_first_of(u"?*<>\"") != std::u16string_view::npos) return true;
  return !path.empty() && (path.back() == u'\\' || path.back() == u'/');
}

Existence SearchFileExists(std::u16string_view path) {
  if (path.empty()) return Existence::kMissing;
  return Search(ToAnsi(path));
}

std::optional<Existence> AttributesFileExist(std::u16string_view path) {
  if (path.empty()) return Existence::kMissing;
  return SureAttributes(ToAnsi(path));
}

Existence TestFileExists(std::u16string_view path) {
  if (path.empty()) return Existence::kMissing;
  // Converted with a lost character, the name would hold a "?" and match other files.
  const std::optional<std::string> name = ToAnsiExact(path);
  if (!name) return Existence::kMissing;
  if (!MayMatchOtherNames(path)) {
    if (const auto sure = SureAttributes(*name)) return *sure;
  }
  return Search(*name);
}

}  // namespace sorane
