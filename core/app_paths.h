#pragma once
// The settings file and the auto-saved playlist lie beside the executable and are named
// after it: renaming Sorane.exe to Foo.exe makes the player use Foo.ini and Foo.lst.
#include <string>
#include <string_view>

namespace sorane {

// exe_path is a full Windows path such as "C:\Apps\Sorane.exe". The result is the folder,
// "\", the file name without its extension, then `extension` (".ini", ".lst").
std::u16string SiblingPath(std::u16string_view exe_path, std::u16string_view extension);
// The file `file_name` in the same folder: "C:\Apps\VBMP3.dll" for "C:\Apps\Sorane.exe".
std::u16string BesidePath(std::u16string_view exe_path, std::u16string_view file_name);

}  // namespace sorane
