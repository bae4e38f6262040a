#pragma once
#include <string>
#include <string_view>

namespace sorane {

// The player's own file beside the running executable: its folder and base name with `extension`
// (".ini", ".lst"). The folder is given by its short name when its long name has characters
// the ANSI code page lacks (C:\Users\Zoë\…), so that the ANSI file and profile calls reach
// it; the long form when there is no such name, and those calls then fail as they would.
std::u16string PlayerFilePath(std::u16string_view extension);

}  // namespace sorane
