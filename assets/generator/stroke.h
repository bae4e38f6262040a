#pragma once
// One stroke of a wax crayon: a slightly bowed band whose pressure rises at the start,
// wavers, and lifts off towards the end. Wax catches on the peaks of the paper's tooth,
// so light pressure leaves a broken, grainy trace and firm pressure a fuller one.
#include <cstdint>
#include <vector>

#include "assets/generator/canvas.h"
#include "assets/generator/field.h"
#include "assets/generator/scale.h"

namespace sorane::art {

// In design units. The pixels are worked out in 32 bits, which holds for strokes shorter
// than 64 pixels, less than 4 pixels wide and bowed by less than 4 pixels.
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

// A stroke made ready for the pixels of one grid: what every pixel would otherwise work out
// again, and where on the grid it can leave any crayon at all.
struct PlacedStroke {
  Stroke stroke;
  RowBand rows;                     // the rows it can reach; empty when it misses the grid
  std::int32_t x0, x1, y0, y1;      // design box around the band the stroke covers
  std::int32_t no_cover_from;       // distance from the stroke's middle line, 1/256 pixel, where
                                    // the band's edge has run out even at its widest
  std::uint64_t per_length;         // 2^44 / length rounded up: along * 2^16 / length is
                                    // (along * per_length) >> 28, exactly, for along <= length
  std::vector<std::int32_t> waver;  // the waver noise's lattice along the stroke
};

PlacedStroke PlaceStroke(const Stroke& stroke, const PixelGrid& grid);

// Draws the stroke's pixels in `band`. tooth: height of the paper's grain per pixel (Q16);
// calm: how much of the stroke a pixel takes (Q16), lowered where the windows draw over
// the picture. Each pixel is painted from the design position of its centre; the edge of
// the band is smoothed over one device pixel, so it is as crisp at every scale.
void DrawStroke(Canvas& canvas, const PlacedStroke& stroke, const PixelGrid& grid,
                const Field& tooth, const Field& calm, RowBand band);

}  // namespace sorane::art
