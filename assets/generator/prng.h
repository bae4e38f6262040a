#pragma once
// Random numbers of the picture generator: SplitMix64 (Steele, Lea and Flood, 2014), as a
// stream for placing strokes and as a hash for noise, so that a fixed seed gives the same
// pictures everywhere.
#include <cstdint>

namespace sorane::art {

constexpr std::uint64_t Mix64(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// 16 well-mixed bits for a lattice point: a value in [0, 65535].
constexpr std::int32_t Hash16(std::int64_t x, std::int64_t y, std::uint32_t seed) {
  const std::uint64_t key = (static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull) ^
                            (static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4Full) ^
                            (std::uint64_t{seed} << 32);
  return static_cast<std::int32_t>(Mix64(key) >> 48);
}

class Prng {
 public:
  explicit constexpr Prng(std::uint64_t seed) : state_(seed) {}

  constexpr std::uint64_t Next() {
    state_ += 0x9E3779B97F4A7C15ull;
    return Mix64(state_);
  }
  // Uniform in [lo, hi], both inclusive.
  constexpr std::int32_t Range(std::int32_t lo, std::int32_t hi) {
    const std::uint64_t span = static_cast<std::uint64_t>(std::int64_t{hi} - lo + 1);
    return static_cast<std::int32_t>(lo + static_cast<std::int64_t>(((Next() >> 32) * span) >> 32));
  }
  // True with probability percent / 100.
  constexpr bool Chance(std::int32_t percent) { return Range(0, 99) < percent; }

 private:
  std::uint64_t state_;
};

}  // namespace sorane::art
