#include "playlist/file_existence_win32.h"

#include <windows.h>

#include "core/ansi.h"
#include "core/win32_handles.h"

namespace sorane {
namespace {

constexpr DWORD kNotOrdinary = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

}  // namespace

Existence TestFileExists(std::u16string_view path) {
  if (path.empty()) return Existence::kMissing;
  // Converted with a lost character, the name would hold a "?" and match other files.
  const std::optional<std::string> pattern = ToAnsiExact(path);
  if (!pattern) return Existence::kMissing;
  WIN32_FIND_DATAA found;
  UniqueFind find(FindFirstFileA(pattern->c_str(), &found));
  if (!find) {
    switch (GetLastError()) {
      case ERROR_FILE_NOT_FOUND:
      case ERROR_PATH_NOT_FOUND:
      case ERROR_NO_MORE_FILES:
        return Existence::kMissing;
      default:  // a bad name, a drive not ready, a share that is gone
        return Existence::kFailed;
    }
  }
  do {
    if ((found.dwFileAttributes & kNotOrdinary) == 0) return Existence::kExists;
  } while (FindNextFileA(find.get(), &found));
  return Existence::kMissing;
}

}  // namespace sorane
