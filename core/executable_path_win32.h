#pragma once
#include <string>
#include <string_view>

namespace sorane {

// The full path of the running executable; empty when the system cannot give it.
std::u16string ExecutablePath();

// The full path of `file_name` in the executable's folder; empty when the executable's own
// path cannot be had.
std::u16string BesideExecutable(std::u16string_view file_name);

// The player's own file beside it: the executable's folder and base name with `extension`
// (".ini", ".lst"). The folder is given by its short name when its long name has characters
// the ANSI code page lacks (C:\Users\Zoë\…), so that the ANSI file and profile calls reach
// it; the long form when there is no such name, and those calls then fail as they would.
std::u16string PlayerFilePath(std::u16string_view extension);

}  // namespace sorane
