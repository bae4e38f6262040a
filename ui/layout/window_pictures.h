#pragma once
// The backgrounds of the three windows painted for a scale other than 96 dpi, each of the
// size in pixels its window has there, cut from one sheet so that the texture runs on
// across the joints as in the embedded pictures.
#include <cstdint>
#include <vector>

#include "core/window_parts.h"

namespace sorane {

// 24-bit pixels as a top-down DIB section holds them: blue, green, red, rows padded to four
// bytes.
struct PaintedPicture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rows;
};

// The sheet is painted on the first call for a scale and kept for the other two windows and
// for the next layout at the same scale; the one before is let go.
const PaintedPicture& PaintWindowPicture(PlayerWindow which, int dpi);

}  // namespace sorane
