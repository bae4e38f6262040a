#pragma once
// The executable's own icon, the one Explorer shows for Sorane.exe: the player's design in
// 16, 24, 32, 48 and 256 pixels. The windows and the tray keep the 16-colour sorane.ico.
#include <vector>

#include "assets/generator/bytes.h"

namespace sorane::art {

inline constexpr int kFileIconSizes[] = {16, 24, 32, 48, 256};

// An .ico file: 32-bit images with alpha (and an AND mask for old shells) up to 48 pixels,
// the 256-pixel image as PNG, as Windows Vista and later read it.
Bytes EncodeFileIcon();

}  // namespace sorane::art
