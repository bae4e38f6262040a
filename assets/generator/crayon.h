#pragma once
// The colours of the wax crayon the sheet is hatched with.
#include <array>
#include <cstdint>
#include <iterator>

#include "assets/generator/canvas.h"
#include "assets/generator/fixed.h"

namespace sorane::art {
namespace crayon {

struct ToneKey {
  std::int32_t tone;
  Colour colour;
};

// The darker tones lean to violet, the lighter ones to a cool grey, as a wax crayon does
// when pressed hard or lightly.
inline constexpr ToneKey kToneKeys[] = {
    {0, Rgb8(52, 46, 66)},
    {kOne * 35 / 100, Rgb8(110, 102, 130)},
    {kOne * 60 / 100, Rgb8(156, 150, 172)},
    {kOne * 80 / 100, Rgb8(194, 190, 207)},
    {kOne, Rgb8(236, 234, 240)},
};

// Every pixel of the ground takes a tone, so the fraction of the way between two keys,
// (tone - lo) * 2^16 / gap, is a multiplication by the gap's reciprocal instead of a
// division: rounded up to 46 bits, the reciprocal gives the exact quotient for every
// gap below 2^15.
inline constexpr int kReciprocalShift = 46;
constexpr std::array<std::uint64_t, std::size(kToneKeys)> GapReciprocals() {
  std::array<std::uint64_t, std::size(kToneKeys)> reciprocals{};
  for (std::size_t i = 1; i < std::size(kToneKeys); ++i) {
    const auto gap = static_cast<std::uint64_t>(kToneKeys[i].tone - kToneKeys[i - 1].tone);
    reciprocals[i] = ((std::uint64_t{1} << kReciprocalShift) + gap - 1) / gap;
  }
  return reciprocals;
}
inline constexpr auto kGapReciprocals = GapReciprocals();

// (tone - kToneKeys[key - 1].tone) * 2^16 / gap for a tone up to kToneKeys[key].tone.
constexpr std::int32_t Fraction(std::int32_t above_lo, std::size_t key) {
  const std::uint64_t scaled = static_cast<std::uint64_t>(above_lo) * kGapReciprocals[key];
  return static_cast<std::int32_t>(scaled >> (kReciprocalShift - 16));
}
constexpr bool FractionsExact() {
  for (std::size_t i = 1; i < std::size(kToneKeys); ++i) {
    const std::int32_t gap = kToneKeys[i].tone - kToneKeys[i - 1].tone;
    if (gap >= 1 << 15) return false;
    for (const std::int32_t n : {0, 1, gap / 3, gap / 2, gap - 1, gap}) {
      if (Fraction(n, i) != (n << 16) / gap) return false;
    }
  }
  return true;
}
static_assert(FractionsExact());

}  // namespace crayon

// The grey-violet crayon from its darkest (0) to its lightest (65536) tone. Inline: a call
// would hand the colour back through memory, for every pixel of the ground.
constexpr Colour CrayonTone(std::int32_t tone) {
  using namespace crayon;
  tone = static_cast<std::int32_t>(Clamp(tone, 0, kOne));
  for (std::size_t i = 1; i < std::size(kToneKeys); ++i) {
    const ToneKey& lo = kToneKeys[i - 1];
    const ToneKey& hi = kToneKeys[i];
    if (tone <= hi.tone) {
      const std::int32_t t = Fraction(tone - lo.tone, i);
      return {Lerp(lo.colour.r, hi.colour.r, t), Lerp(lo.colour.g, hi.colour.g, t),
              Lerp(lo.colour.b, hi.colour.b, t)};
    }
  }
  return kToneKeys[std::size(kToneKeys) - 1].colour;
}

}  // namespace sorane::art
