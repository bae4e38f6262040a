/*
 * Makes smooth noise by hashing the corners of a lattice and interpolating between them. Nothing
 * is stored: a value depends only on position, cell size and seed, and neighbouring cells share
 * corners, so they join without a step.
 */
#include "assets/generator/noise.h"

#include "assets/generator/fixed.h"
#include "assets/generator/prng.h"

namespace sorane::art {
namespace {

struct Cell {
  std::int64_t index;
  std::int32_t fraction;  // Q16, smoothed
};

Cell Locate(std::int64_t x, std::int32_t cell) {
  const std::int64_t span = std::int64_t{cell} * kPixel;
  // Rounding down keeps rest in [0, span) left of zero too: with a span of 512, x = -100 gives
  // index -1 and rest 412.
  const std::int64_t index = FloorDiv(x, span);
  const std::int64_t rest = x - index * span;
  return {index, SmoothStep((rest << 16) / span)};
}

}  // namespace

std::int32_t ValueNoise1(std::int64_t x, std::int32_t cell, std::uint32_t seed) {
  const Cell c = Locate(x, cell);
  return Lerp(Hash16(c.index, 0, seed), Hash16(c.index + 1, 0, seed), c.fraction);
}

std::int32_t ValueNoise2(std::int64_t x, std::int64_t y, std::int32_t cell, std::uint32_t seed) {
  const Cell cx = Locate(x, cell);
  const Cell cy = Locate(y, cell);
  const std::int32_t top =
      Lerp(Hash16(cx.index, cy.index, seed), Hash16(cx.index + 1, cy.index, seed), cx.fraction);
  const std::int32_t bottom = Lerp(Hash16(cx.index, cy.index + 1, seed),
                                   Hash16(cx.index + 1, cy.index + 1, seed), cx.fraction);
  return Lerp(top, bottom, cy.fraction);
}

}  // namespace sorane::art
