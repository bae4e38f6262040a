#pragma once
// Smooth value noise for tone variation, ragged edges and the tooth of the paper.
#include <cstdint>
#include <vector>

#include "assets/generator/fixed.h"

namespace sorane::art {

// Positions in 1/256 pixel, cell size in pixels; result in [0, 65535].
std::int32_t ValueNoise1(std::int64_t x, std::int32_t cell, std::uint32_t seed);
std::int32_t ValueNoise2(std::int64_t x, std::int64_t y, std::int32_t cell, std::uint32_t seed);

// A position's place in the lattice of a noise: the cell it is in and how far across it.
struct NoiseCell {
  std::int64_t index;
  std::int32_t fraction;  // Q16, smoothed
};
NoiseCell LocateInLattice(std::int64_t x, std::int32_t cell);

// The x positions of a grid's columns placed in the lattice of one ValueNoise2, once for
// all its rows.
class NoiseColumns {
 public:
  // positions: increasing.
  NoiseColumns(const std::vector<std::int32_t>& positions, std::int32_t cell, std::uint32_t seed);

 private:
  friend class NoiseRow;
  struct Column {
    int lattice;  // index counted from first_index_
    std::int32_t fraction;
  };
  std::int32_t cell_;
  std::uint32_t seed_;
  std::int64_t first_index_ = 0;
  std::vector<Column> columns_;
};

// ValueNoise2 along one row of those columns, with the same results: a row's lattice points
// are hashed once rather than four times for every pixel that lies between them.
class NoiseRow {
 public:
  explicit NoiseRow(const NoiseColumns& columns);

  void Start(std::int64_t y);
  std::int32_t at(int column) const {
    const NoiseColumns::Column& c = columns_.columns_[static_cast<std::size_t>(column)];
    const auto i = static_cast<std::size_t>(c.lattice);
    const std::int32_t top = Lerp(above_[i], above_[i + 1], c.fraction);
    const std::int32_t bottom = Lerp(below_[i], below_[i + 1], c.fraction);
    return Lerp(top, bottom, fraction_);
  }

 private:
  const NoiseColumns& columns_;
  std::vector<std::int32_t> above_, below_;  // lattice values on the row's two sides
  std::int32_t fraction_ = 0;
};

}  // namespace sorane::art
