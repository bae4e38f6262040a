#pragma once
// PNG files of 8-bit RGBA images, compressed with zlib.
#include "assets/generator/bytes.h"
#include "assets/generator/icon.h"

namespace sorane::art {

Bytes EncodePng(const RgbaImage& image);

}  // namespace sorane::art
