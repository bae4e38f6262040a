#include "assets/generator/noise.h"

#include "assets/generator/fixed.h"
#include "assets/generator/prng.h"

namespace sorane::art {

NoiseCell LocateInLattice(std::int64_t x, std::int32_t cell) {
  const std::int64_t span = std::int64_t{cell} * kPixel;
  const std::int64_t index = FloorDiv(x, span);
  const std::int64_t rest = x - index * span;
  return {index, SmoothStep((rest << 16) / span)};
}

std::int32_t ValueNoise1(std::int64_t x, std::int32_t cell, std::uint32_t seed) {
  const NoiseCell c = LocateInLattice(x, cell);
  return Lerp(Hash16(c.index, 0, seed), Hash16(c.index + 1, 0, seed), c.fraction);
}

std::int32_t ValueNoise2(std::int64_t x, std::int64_t y, std::int32_t cell, std::uint32_t seed) {
  const NoiseCell cx = LocateInLattice(x, cell);
  const NoiseCell cy = LocateInLattice(y, cell);
  const std::int32_t top =
      Lerp(Hash16(cx.index, cy.index, seed), Hash16(cx.index + 1, cy.index, seed), cx.fraction);
  const std::int32_t bottom = Lerp(Hash16(cx.index, cy.index + 1, seed),
                                   Hash16(cx.index + 1, cy.index + 1, seed), cx.fraction);
  return Lerp(top, bottom, cy.fraction);
}

NoiseColumns::NoiseColumns(const std::vector<std::int32_t>& positions, std::int32_t cell,
                           std::uint32_t seed)
    : cell_(cell), seed_(seed) {
  if (positions.empty()) return;
  first_index_ = LocateInLattice(positions.front(), cell).index;
  columns_.reserve(positions.size());
  for (const std::int32_t x : positions) {
    const NoiseCell c = LocateInLattice(x, cell);
    columns_.push_back({static_cast<int>(c.index - first_index_), c.fraction});
  }
}

NoiseRow::NoiseRow(const NoiseColumns& columns) : columns_(columns) {
  const std::size_t lattice_points =
      columns.columns_.empty() ? 0 : static_cast<std::size_t>(columns.columns_.back().lattice + 2);
  above_.resize(lattice_points);
  below_.resize(lattice_points);
}

void NoiseRow::Start(std::int64_t y) {
  const NoiseCell c = LocateInLattice(y, columns_.cell_);
  fraction_ = c.fraction;
  for (std::size_t i = 0; i < above_.size(); ++i) {
    const std::int64_t x = columns_.first_index_ + static_cast<std::int64_t>(i);
    above_[i] = Hash16(x, c.index, columns_.seed_);
    below_[i] = Hash16(x, c.index + 1, columns_.seed_);
  }
}

}  // namespace sorane::art
