#pragma once
// One stroke of a wax crayon: a slightly bowed band whose pressure rises at the start,
// wavers, and lifts off towards the end. Wax catches on the peaks of the paper's tooth,
// so light pressure leaves a broken, grainy trace and firm pressure a fuller one.
#include <cstdint>

#include "assets/generator/canvas.h"
#include "assets/generator/field.h"

namespace sorane::art {

struct Stroke {
  std::int64_t x, y;        // start, in 1/256 pixel
  std::int32_t dx, dy;      // unit direction in Q14
  std::int32_t length;      // 1/256 pixel
  std::int32_t half_width;  // 1/256 pixel
  std::int32_t bow;         // sideways bulge at the middle, 1/256 pixel
  std::int32_t pressure;    // peak pressure, Q16
  Colour colour;
  std::uint32_t seed;  // how the pressure and width waver along the stroke
};

// tooth: height of the paper's grain per pixel (Q16); calm: how much of the stroke a pixel
// takes (Q16), lowered where the windows draw over the picture.
void DrawStroke(Canvas& canvas, const Stroke& stroke, const Field& tooth, const Field& calm);

}  // namespace sorane::art
