#include "assets/generator/paper.h"

#include <cstdint>

#include "assets/generator/crayon.h"
#include "assets/generator/fixed.h"
#include "assets/generator/prng.h"

namespace sorane::art {
namespace {

constexpr std::int32_t kPercent = kOne / 100;

std::int32_t Centred(std::int32_t noise) { return noise - kOne / 2; }

}  // namespace

Paper::Paper(const PixelGrid& grid)
    : grid_(grid),
      grain_(grid.columns.corner, 2, 12),
      broad_(grid.columns.corner, 40, 21),
      patchy_(grid.columns.corner, 9, 22) {}

void Paper::RaiseTooth(Field& tooth, RowBand band) const {
  NoiseRow coarse(grain_);
  for (int y = band.first; y < band.end; ++y) {
    coarse.Start(grid_.rows.corner[static_cast<std::size_t>(y)]);
    for (int x = 0; x < grid_.width(); ++x) {
      const std::int32_t fine = Hash16(x, y, 11);
      tooth.Set(x, y, MulQ16(fine, 30 * kPercent) + MulQ16(coarse.at(x), 70 * kPercent));
    }
  }
}

void Paper::PaintGround(Canvas& canvas, const Field& tooth, RowBand band) const {
  NoiseRow broad(broad_), patchy(patchy_);
  for (int y = band.first; y < band.end; ++y) {
    const std::int32_t row = grid_.rows.corner[static_cast<std::size_t>(y)];
    broad.Start(row);
    patchy.Start(row);
    for (int x = 0; x < grid_.width(); ++x) {
      std::int32_t tone = 62 * kPercent;
      tone += MulQ16(Centred(broad.at(x)), 10 * kPercent);
      tone += MulQ16(Centred(patchy.at(x)), 5 * kPercent);
      tone -= MulQ16(tooth.at(x, y), 4 * kPercent);
      canvas.Set(x, y, CrayonTone(tone));
    }
  }
}

}  // namespace sorane::art
