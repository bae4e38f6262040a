#include "assets/generator/line_calm.h"

#include <algorithm>

#include "assets/generator/fixed.h"
#include "assets/generator/layout.h"

namespace sorane::art {
namespace {

constexpr std::int32_t kPercent = kOne / 100;

// Positions in design units.
std::int32_t QuietNear(std::int64_t position, std::int64_t first, std::int64_t second) {
  const std::int64_t distance =
      position < first ? first - position : (position > second ? position - second : 0);
  const std::int32_t quiet = 30 * kPercent;
  return quiet + MulQ16(kOne - quiet, SmoothRamp(distance, 3 * kPixel, 9 * kPixel));
}

}  // namespace

LineCalm::LineCalm(const PixelGrid& grid, int main_width) : grid_(grid) {
  // The horizontal lines end a little way into the playlist window; so does their band.
  const std::int64_t lines_end = grid.scale.ToDesign(std::int64_t{main_width} * kPixel) +
                                 (kLineYsEnd - kPlaylistPicture.left) * kPixel;
  const auto width = static_cast<std::size_t>(grid.width());
  vertical_.assign(width, kOne);
  horizontal_reach_.resize(width);
  for (std::size_t x = 0; x < width; ++x) {
    const std::int32_t position = grid.columns.corner[x];
    if (static_cast<int>(x) < main_width) {
      vertical_[x] = QuietNear(position, kLineXs[0] * kPixel, kLineXs[1] * kPixel);
    }
    horizontal_reach_[x] = kOne - SmoothRamp(position - lines_end, 0, 16 * kPixel);
  }
}

void LineCalm::Fill(Field& calm, RowBand band) const {
  for (int y = band.first; y < band.end; ++y) {
    const std::int32_t h = QuietNear(grid_.rows.corner[static_cast<std::size_t>(y)],
                                     kLineYs[0] * kPixel, kLineYs[1] * kPixel);
    for (std::size_t x = 0; x < vertical_.size(); ++x) {
      calm.Set(static_cast<int>(x), y,
               std::min(vertical_[x], kOne - MulQ16(horizontal_reach_[x], kOne - h)));
    }
  }
}

}  // namespace sorane::art
