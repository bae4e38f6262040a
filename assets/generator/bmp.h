#pragma once
// 24-bit uncompressed Windows bitmaps, bottom-up, as the resource compiler embeds them.
#include "assets/generator/bytes.h"
#include "assets/generator/canvas.h"
#include "assets/generator/layout.h"

namespace sorane::art {

Bytes EncodeBmp24(const Canvas& canvas, const Rect& area);

}  // namespace sorane::art
