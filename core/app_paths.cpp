#include "core/app_paths.h"

namespace sorane {

std::u16string SiblingPath(std::u16string_view exe_path, std::u16string_view extension) {
  const auto slash = exe_path.find_last_of(u"\\/");
  const std::u16string_view folder =
      slash == std::u16string_view::npos ? std::u16string_view{} : exe_path.substr(0, slash);
  std::u16string_view name =
      slash == std::u16string_view::npos ? exe_path : exe_path.substr(slash + 1);
  // Only the last dot of the file name starts the extension ("my.player.exe" -> "my.player").
  if (const auto dot = name.find_last_of(u'.'); dot != std::u16string_view::npos) {
    name = name.substr(0, dot);
  }
  std::u16string path(folder);
  path += u'\\';
  path += name;
  path += extension;
  return path;
}

}  // namespace sorane
