#pragma once
// Integer fixed-point arithmetic for the picture generator. The pictures are committed and
// compared byte for byte, so no floating point is used: the same bytes come out on every
// compiler, platform and optimisation level.
#include <cstdint>

namespace sorane::art {

// Fractions in Q16: 65536 is one.
inline constexpr std::int32_t kOne = 65536;
// Positions in 1/256 pixel.
inline constexpr std::int32_t kPixel = 256;

constexpr std::int64_t Clamp(std::int64_t v, std::int64_t lo, std::int64_t hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}

constexpr std::int32_t MulQ16(std::int64_t a, std::int64_t b) {
  return static_cast<std::int32_t>((a * b) >> 16);
}

// a + (b - a) * t, t in Q16; a and b within +-2^30 (channels, noise), so that b - a is a
// 32-bit number and the product one multiplication in the 32-bit build too.
constexpr std::int32_t Lerp(std::int32_t a, std::int32_t b, std::int32_t t) {
  return a + MulQ16(b - a, t);
}

// 3t^2 - 2t^3 on [0, 1] in Q16; t outside is clamped. Unsigned 32 x 32-bit products, the
// same numbers as in 64 bits once t is in [0, 1].
constexpr std::int32_t SmoothStep(std::int64_t t) {
  const auto u = static_cast<std::uint32_t>(Clamp(t, 0, kOne));
  const auto t2 = static_cast<std::uint32_t>((std::uint64_t{u} * u) >> 16);
  return static_cast<std::int32_t>((std::uint64_t{t2} * (3 * kOne - 2 * u)) >> 16);
}

// 0 below lo, 1 above hi, smooth in between (all in the same unit; hi > lo).
constexpr std::int32_t SmoothRamp(std::int64_t v, std::int64_t lo, std::int64_t hi) {
  return SmoothStep((v - lo) * kOne / (hi - lo));
}

constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

constexpr std::int64_t Abs(std::int64_t v) { return v < 0 ? -v : v; }

constexpr std::uint32_t ISqrt(std::uint64_t v) {
  std::uint64_t root = 0;
  std::uint64_t bit = std::uint64_t{1} << 62;
  while (bit > v) bit >>= 2;
  while (bit != 0) {
    if (v >= root + bit) {
      v -= root + bit;
      root = (root >> 1) + bit;
    } else {
      root >>= 1;
    }
    bit >>= 2;
  }
  return static_cast<std::uint32_t>(root);
}

}  // namespace sorane::art
