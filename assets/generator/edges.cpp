#include "assets/generator/edges.h"

#include <algorithm>

#include "assets/generator/crayon.h"
#include "assets/generator/fixed.h"
#include "assets/generator/noise.h"

namespace sorane::art {
namespace {

constexpr std::int32_t kPercent = kOne / 100;

std::int32_t Centred(std::int32_t noise) { return noise - kOne / 2; }

// Depth of a ragged edge at design position `position` along it, in 1/256 pixel.
std::int32_t RaggedDepth(std::int64_t position, std::int32_t base, std::int32_t swing,
                         std::uint32_t seed) {
  return base + MulQ16(swing, ValueNoise1(position, 11, seed)) +
         MulQ16(swing / 3, Centred(ValueNoise1(position, 2, seed + 1)));
}

std::vector<std::int32_t> Depths(const std::vector<std::int32_t>& positions, std::int32_t base,
                                 std::uint32_t seed) {
  std::vector<std::int32_t> depths;
  depths.reserve(positions.size());
  for (const std::int32_t p : positions) depths.push_back(RaggedDepth(p, base, 4 * kPixel, seed));
  return depths;
}

// Shadows begin 3 pixels in from the corners and reach their full depth at 12.
std::vector<std::int32_t> ShadowStarts(const std::vector<std::int32_t>& positions) {
  std::vector<std::int32_t> starts;
  starts.reserve(positions.size());
  for (const std::int32_t p : positions) starts.push_back(SmoothRamp(p, 3 * kPixel, 12 * kPixel));
  return starts;
}

// Grain breaks up the line where the crayon stops, in 1/256 pixel around 0.
std::int32_t GrainOffset(const Field& tooth, int x, int y) {
  return MulQ16(Centred(tooth.at(x, y)), 3 * kPixel);
}
constexpr std::int32_t kMostGrain = (kOne / 2 - 1) * 3 * kPixel >> 16;

// How far a pixel lies inside an edge's line (design units) as an opacity: the line is
// smoothed over two device pixels, so it is as crisp at every scale.
std::int32_t Inside(const Scale& scale, std::int32_t depth) {
  return SmoothRamp(scale.ToDevice(depth), -kPixel, kPixel);
}
// Inside() is 0 at this depth and any smaller one, whatever the grain adds.
bool OutsideEvenWithGrain(const Scale& scale, std::int32_t depth) {
  return scale.ToDevice(depth + kMostGrain) <= -kPixel;
}

}  // namespace

SheetEdges::SheetEdges(const PixelGrid& grid)
    : grid_(grid),
      top_(Depths(grid.columns.corner, 2 * kPixel, 41)),
      left_(Depths(grid.rows.corner, 2 * kPixel, 43)),
      right_(Depths(grid.rows.corner, 3 * kPixel, 51)),
      bottom_(Depths(grid.columns.corner, 3 * kPixel, 53)),
      right_start_(ShadowStarts(grid.rows.corner)),
      bottom_start_(ShadowStarts(grid.columns.corner)),
      right_edge_(
          static_cast<std::int32_t>(grid.scale.ToDesign(std::int64_t{grid.width()} * kPixel))),
      bottom_edge_(
          static_cast<std::int32_t>(grid.scale.ToDesign(std::int64_t{grid.height()} * kPixel))) {}

void SheetEdges::PaintRims(Canvas& canvas, const Field& tooth, RowBand band) const {
  const Scale& scale = grid_.scale;
  for (int y = band.first; y < band.end; ++y) {
    const auto row = static_cast<std::size_t>(y);
    for (int x = 0; x < grid_.width(); ++x) {
      const auto column = static_cast<std::size_t>(x);
      const std::int32_t depth = std::max(top_[column] - grid_.rows.centre[row],
                                          left_[row] - grid_.columns.centre[column]);
      if (OutsideEvenWithGrain(scale, depth)) continue;
      const std::int32_t alpha = Inside(scale, depth + GrainOffset(tooth, x, y));
      if (alpha == 0) continue;
      const Colour paper = CrayonTone(97 * kPercent - MulQ16(tooth.at(x, y), 6 * kPercent));
      canvas.Blend(x, y, paper, alpha);
    }
  }
}

void SheetEdges::PaintShadows(Canvas& canvas, const Field& tooth, RowBand band) const {
  const Scale& scale = grid_.scale;
  const Colour shade = Rgb8(44, 38, 56);
  for (int y = band.first; y < band.end; ++y) {
    const auto row = static_cast<std::size_t>(y);
    const std::int32_t from_bottom = bottom_edge_ - grid_.rows.centre[row];
    for (int x = 0; x < grid_.width(); ++x) {
      const auto column = static_cast<std::size_t>(x);
      const std::int32_t from_right = right_edge_ - grid_.columns.centre[column];
      const std::int32_t right_depth = right_[row] - from_right;
      const std::int32_t bottom_depth = bottom_[column] - from_bottom;
      if (OutsideEvenWithGrain(scale, std::max(right_depth, bottom_depth))) continue;
      const std::int32_t grain = GrainOffset(tooth, x, y);
      const std::int32_t alpha =
          std::max(MulQ16(Inside(scale, right_depth + grain), right_start_[row]),
                   MulQ16(Inside(scale, bottom_depth + grain), bottom_start_[column]));
      if (alpha == 0) continue;
      // Deepest at the very edge.
      const std::int32_t edge = SmoothRamp(-std::min(from_right, from_bottom), -4 * kPixel, 0);
      canvas.Blend(x, y, shade, MulQ16(alpha, 55 * kPercent + MulQ16(edge, 40 * kPercent)));
    }
  }
}

}  // namespace sorane::art
