#pragma once
// Smooth value noise for tone variation, ragged edges and the tooth of the paper.
#include <cstdint>

namespace sorane::art {

// Positions in 1/256 pixel, cell size in pixels; result in [0, 65535].
std::int32_t ValueNoise1(std::int64_t x, std::int32_t cell, std::uint32_t seed);
std::int32_t ValueNoise2(std::int64_t x, std::int64_t y, std::int32_t cell, std::uint32_t seed);

}  // namespace sorane::art
