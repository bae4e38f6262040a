#include "assets/generator/stroke.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <limits>
#include <tuple>

#include "assets/generator/fixed.h"
#include "assets/generator/prng.h"

namespace sorane::art {
namespace {

constexpr std::int32_t kQ14 = 1 << 14;
// The width and pressure waver with value noise of 4-pixel cells along the stroke: a
// power of two in 1/256 pixel, so a position's cell is a shift away.
constexpr int kWaverCellShift = 10;
constexpr std::int32_t kWaverCellMask = (1 << kWaverCellShift) - 1;
constexpr std::int32_t kMaxWaver = kOne - 1;
// The crayon lifts off over the last 40% of the stroke.
constexpr std::int32_t kLiftStart = kOne * 6 / 10;

std::int32_t Abs32(std::int32_t v) { return v < 0 ? -v : v; }

// The smoothed fraction of the way across a waver cell, for each position in it.
constexpr std::array<std::int32_t, kWaverCellMask + 1> WaverFractions() {
  std::array<std::int32_t, kWaverCellMask + 1> fractions{};
  for (std::size_t i = 0; i < fractions.size(); ++i) {
    fractions[i] = SmoothStep(static_cast<std::int64_t>(i) << (16 - kWaverCellShift));
  }
  return fractions;
}
constexpr auto kWaverFractions = WaverFractions();

// ValueNoise1(along, 4, seed) for a position on the stroke (along >= 0), from the lattice
// values PlaceStroke hashed.
std::int32_t Waver(const std::vector<std::int32_t>& lattice, std::int32_t along) {
  const auto cell = static_cast<std::size_t>(along >> kWaverCellShift);
  const std::int32_t fraction = kWaverFractions[static_cast<std::size_t>(along & kWaverCellMask)];
  return Lerp(lattice[cell], lattice[cell + 1], fraction);
}

// kOne - SmoothRamp(t, kLiftStart, kOne), in 32 bits: the quotient would be a call to a
// 64-bit division routine for every pixel in the 32-bit build.
std::int32_t LiftOff(std::int32_t t) {
  if (t <= kLiftStart) return kOne;
  return kOne - SmoothStep((t - kLiftStart) * kOne / (kOne - kLiftStart));
}

// The first of `positions` (increasing) at or after `value`; positions.size() if none.
int FirstAtOrAfter(const std::vector<std::int32_t>& positions, std::int32_t value,
                   const Scale& scale) {
  const int size = static_cast<int>(positions.size());
  // A guess from the scale, then a step or two to the exact pixel.
  int i = static_cast<int>(Clamp((scale.ToDevice(value) - kPixel / 2) >> 8, 0, size));
  while (i > 0 && positions[static_cast<std::size_t>(i - 1)] >= value) --i;
  while (i < size && positions[static_cast<std::size_t>(i)] < value) ++i;
  return i;
}

// Floor of a / b for b > 0, in 32 bits: a 64-bit quotient would be a library call in the
// 32-bit build, for every row of every stroke.
std::int32_t FloorDiv32(std::int32_t a, std::int32_t b) { return a / b - (a % b < 0 ? 1 : 0); }

struct Span {
  std::int32_t lo, hi;  // both inclusive; empty when lo > hi
};

// The whole numbers v with lo < a * v + b < hi, and perhaps one more at each end.
Span Solve(std::int32_t a, std::int32_t b, std::int32_t lo, std::int32_t hi) {
  if (a < 0) {
    std::tie(a, b, lo, hi) = std::make_tuple(-a, -b, -hi, -lo);
  }
  if (a == 0) {
    if (lo < b && b < hi) {
      return {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    }
    return {1, 0};
  }
  return {FloorDiv32(lo - b, a), -FloorDiv32(b - hi, a)};
}

}  // namespace

PlacedStroke PlaceStroke(const Stroke& s, const PixelGrid& grid) {
  assert(s.length > 0 && s.length < 64 * kPixel);
  assert(s.half_width >= 0 && s.half_width < 2 * kPixel && Abs(s.bow) < 4 * kPixel);
  PlacedStroke p{s, {0, 0}, 0, 0, 0, 0, 0, 0, {}};
  // Exact since length^2 * 2^16 < 2^44, the rounding of the reciprocal times the largest
  // numerator; one multiplication for every pixel instead of a division.
  p.per_length = ((std::uint64_t{1} << 44) + static_cast<std::uint64_t>(s.length) - 1) /
                 static_cast<std::uint64_t>(s.length);
  const Scale& scale = grid.scale;

  const std::int32_t widest = s.half_width * (kOne * 3 / 4 + kMaxWaver / 2) >> 16;
  // The band's smoothed edge ends half a device pixel beyond its half width.
  std::int32_t from = std::max<std::int32_t>(0, widest + kPixel / 2 * kDesignDpi / scale.dpi() - 2);
  while (scale.ToDevice(widest - from) + kPixel / 2 > 0) ++from;
  p.no_cover_from = from;

  // Every pixel the stroke leaves crayon on lies this close to the segment from its start
  // to its end: the band's reach, the bow, and a pixel for the rounding of the directions.
  const std::int64_t margin = from + Abs(s.bow) + 1 + kPixel;
  const std::int64_t end_x = s.x + (std::int64_t{s.dx} * s.length) / kQ14;
  const std::int64_t end_y = s.y + (std::int64_t{s.dy} * s.length) / kQ14;
  p.x0 = static_cast<std::int32_t>(std::min(s.x, end_x) - margin);
  p.x1 = static_cast<std::int32_t>(std::max(s.x, end_x) + margin);
  p.y0 = static_cast<std::int32_t>(std::min(s.y, end_y) - margin);
  p.y1 = static_cast<std::int32_t>(std::max(s.y, end_y) + margin);
  p.rows = {FirstAtOrAfter(grid.rows.centre, p.y0, scale),
            FirstAtOrAfter(grid.rows.centre, p.y1 + 1, scale)};

  const auto cells = static_cast<std::size_t>((s.length >> kWaverCellShift) + 2);
  p.waver.reserve(cells);
  for (std::size_t i = 0; i < cells; ++i) {
    p.waver.push_back(Hash16(static_cast<std::int64_t>(i), 0, s.seed));
  }
  return p;
}

void DrawStroke(Canvas& canvas, const PlacedStroke& p, const PixelGrid& grid, const Field& tooth,
                const Field& calm, RowBand band) {
  const Stroke& s = p.stroke;
  const Scale& scale = grid.scale;
  const auto sx = static_cast<std::int32_t>(s.x), sy = static_cast<std::int32_t>(s.y);
  // Beyond this distance from the middle line, bulge included, no pixel takes crayon.
  const std::int32_t reach = p.no_cover_from + Abs32(s.bow) + 1;
  const int first_row = std::max(band.first, p.rows.first);
  const int end_row = std::min(band.end, p.rows.end);

  for (int y = first_row; y < end_row; ++y) {
    const std::int32_t vy = grid.rows.centre[static_cast<std::size_t>(y)] - sy;
    // The pixels of this row that lie beside the stroke, neither before its start nor after
    // its end: most of a slanted stroke's bounding box is empty.
    const Span along = Solve(s.dx, vy * s.dy, -kQ14, (s.length + 1) * kQ14);
    const Span across = Solve(-s.dy, vy * s.dx, -reach * kQ14, reach * kQ14);
    const std::int32_t lo = std::max({along.lo, across.lo, p.x0 - sx});
    const std::int32_t hi = std::min({along.hi, across.hi, p.x1 - sx});
    if (lo > hi) continue;
    const int first = FirstAtOrAfter(grid.columns.centre, sx + lo, scale);
    const int end = FirstAtOrAfter(grid.columns.centre, sx + hi + 1, scale);

    for (int x = first; x < end; ++x) {
      const std::int32_t vx = grid.columns.centre[static_cast<std::size_t>(x)] - sx;
      const std::int32_t along_stroke = (vx * s.dx + vy * s.dy) / kQ14;
      if (along_stroke < 0 || along_stroke > s.length) continue;
      // Q16 position along the stroke, (along_stroke << 16) / s.length
      const auto t = static_cast<std::int32_t>(
          (static_cast<std::uint64_t>(along_stroke) * p.per_length) >> 28);
      const std::int32_t bulge = (s.bow * 4 * ((t * (kOne - t)) >> 16)) >> 16;
      const std::int32_t off_middle = Abs32((vy * s.dx - vx * s.dy) / kQ14 - bulge);
      if (off_middle >= p.no_cover_from) continue;

      const std::int32_t waver = Waver(p.waver, along_stroke);
      const std::int32_t half_width = s.half_width * (kOne * 3 / 4 + waver / 2) >> 16;
      const std::int32_t cover =
          SmoothRamp(scale.ToDevice(half_width - off_middle) + kPixel / 2, 0, kPixel);
      if (cover == 0) continue;

      const std::int32_t rise = SmoothRamp(t, 0, kOne / 8);
      std::int32_t pressure = MulQ16(s.pressure, kOne * 4 / 5 + waver / 5);
      pressure = MulQ16(MulQ16(pressure, rise), LiftOff(t));
      pressure = MulQ16(pressure, cover);

      const std::int32_t grain = MulQ16(tooth.at(x, y), kOne * 70 / 100);
      const auto deposit =
          static_cast<std::int32_t>(Clamp((std::int64_t{pressure} - grain) * 5 / 2, 0, kOne));
      canvas.Blend(x, y, s.colour, MulQ16(deposit, calm.at(x, y)));
    }
  }
}

}  // namespace sorane::art
