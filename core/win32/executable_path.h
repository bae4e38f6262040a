#pragma once
#include <string>

namespace sorane {

// The full path of the running executable.
std::u16string ExecutablePath();

}  // namespace sorane
