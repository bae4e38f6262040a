#include <windows.h>

#include <vector>

#include "core/executable_path_win32.h"

#include "core/app_paths.h"
#include "core/ansi_win32.h"

namespace sorane {

std::u16string ExecutablePath() {
  // Paths may be longer than MAX_PATH; grow until the whole name fits.
  std::vector<char16_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, reinterpret_cast<wchar_t*>(buffer.data()),
                                            static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    if (length < buffer.size()) return std::u16string(buffer.data(), length);
    buffer.resize(buffer.size() * 2);
  }
}

std::u16string BesideExecutable(std::u16string_view file_name) {
  const std::u16string executable = ExecutablePath();
  if (executable.empty()) return {};
  return BesidePath(executable, file_name);
}

std::u16string PlayerFilePath(std::u16string_view extension) {
  std::u16string path = SiblingPath(ExecutablePath(), extension);
  if (auto reachable = AnsiReachableFilePath(path)) return *reachable;
  return path;
}

}  // namespace sorane
