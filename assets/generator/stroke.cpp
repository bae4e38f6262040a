/*
 * Draws one crayon stroke onto the canvas, pixel by pixel, within a clipped bounding box. Each
 * pixel centre is turned into a distance along and a distance across the stroke. These give edge
 * cover and pressure, which the paper's tooth and then the calm field reduce before the colour is
 * blended in.
 */
#include "assets/generator/stroke.h"

#include <algorithm>

#include "assets/generator/fixed.h"
#include "assets/generator/noise.h"

namespace sorane::art {
namespace {

constexpr std::int32_t kQ14 = 1 << 14;

int PixelFloor(std::int64_t v) { return static_cast<int>(FloorDiv(v, kPixel)); }

}  // namespace

void DrawStroke(Canvas& canvas, const Stroke& s, const Field& tooth, const Field& calm) {
  const std::int64_t end_x = s.x + (std::int64_t{s.dx} * s.length) / kQ14;
  const std::int64_t end_y = s.y + (std::int64_t{s.dy} * s.length) / kQ14;
  // The box must hold the widest wavering edge, the full bow and the soft rim, or the stroke would
  // be cut off straight.
  const std::int64_t reach = s.half_width * 2 + Abs(s.bow) + 2 * kPixel;
  const int x0 = std::max(0, PixelFloor(std::min(s.x, end_x) - reach));
  const int x1 = std::min(canvas.width() - 1, PixelFloor(std::max(s.x, end_x) + reach));
  const int y0 = std::max(0, PixelFloor(std::min(s.y, end_y) - reach));
  const int y1 = std::min(canvas.height() - 1, PixelFloor(std::max(s.y, end_y) + reach));

  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const std::int64_t vx = std::int64_t{x} * kPixel + kPixel / 2 - s.x;
      const std::int64_t vy = std::int64_t{y} * kPixel + kPixel / 2 - s.y;
      const std::int64_t along = (vx * s.dx + vy * s.dy) / kQ14;
      if (along < 0 || along > s.length) continue;
      const std::int64_t t = (along << 16) / s.length;  // Q16 position along the stroke
      // A parabola that is 0 at both ends and equals bow at the middle: t = 32768 gives 16384, and
      // bow * 4 * 16384 >> 16 = bow.
      const std::int64_t bulge = (std::int64_t{s.bow} * 4 * ((t * (kOne - t)) >> 16)) >> 16;
      const std::int64_t across = Abs((vy * s.dx - vx * s.dy) / kQ14 - bulge);

      const std::int32_t waver = ValueNoise1(along, 4, s.seed);
      const std::int64_t half_width = s.half_width * (kOne * 3 / 4 + waver / 2) >> 16;
      // The edge fades over one pixel: where across equals half_width, the ramp is at its
      // midpoint, 128 of 256.
      const std::int32_t cover = SmoothRamp(half_width + kPixel / 2 - across, 0, kPixel);
      if (cover == 0) continue;

      const std::int32_t rise = SmoothRamp(t, 0, kOne / 8);
      const std::int32_t lift = kOne - SmoothRamp(t, kOne * 6 / 10, kOne);
      std::int32_t pressure = MulQ16(s.pressure, kOne * 4 / 5 + waver / 5);
      pressure = MulQ16(MulQ16(pressure, rise), lift);
      pressure = MulQ16(pressure, cover);

      const std::int32_t grain = MulQ16(tooth.at(x, y), kOne * 70 / 100);
      // Pressure must exceed the grain to leave wax: with tooth at 0.5 the grain is 0.35, so
      // pressure 0.55 deposits 0.5 and 0.75 already deposits the full 1.
      const auto deposit =
          static_cast<std::int32_t>(Clamp((std::int64_t{pressure} - grain) * 5 / 2, 0, kOne));
      canvas.Blend(x, y, s.colour, MulQ16(deposit, calm.at(x, y)));
    }
  }
}

}  // namespace sorane::art
