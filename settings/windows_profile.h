#pragma once
// The settings file of this executable over the real profile functions (Windows only).
#include <string>

#include "settings/profile_api.h"

namespace sorane {

// The system's profile functions, with the ANSI conversion around each call.
ProfileApi& WindowsProfile();

// The folder of the executable, "\", its name without extension, ".ini".
std::u16string SettingsPath();

}  // namespace sorane
