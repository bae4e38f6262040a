#include "core/app_paths.h"

namespace sorane {
namespace {

// Where the file name starts: after the last separator, or at 0 when there is none.
std::size_t NameStart(std::u16string_view path) {
  const auto slash = path.find_last_of(u"\\/");
  return slash == std::u16string_view::npos ? 0 : slash + 1;
}

}  // namespace

std::u16string SiblingPath(std::u16string_view exe_path, std::u16string_view extension) {
  std::u16string_view name = exe_path.substr(NameStart(exe_path));
  // Only the last dot of the file name starts the extension ("my.player.exe" -> "my.player").
  if (const auto dot = name.find_last_of(u'.'); dot != std::u16string_view::npos) {
    name = name.substr(0, dot);
  }
  std::u16string file_name(name);
  file_name += extension;
  return BesidePath(exe_path, file_name);
}

std::u16string BesidePath(std::u16string_view exe_path, std::u16string_view file_name) {
  const std::size_t name_start = NameStart(exe_path);
  std::u16string path(exe_path.substr(0, name_start == 0 ? 0 : name_start - 1));
  path += u'\\';
  path += file_name;
  return path;
}

}  // namespace sorane
