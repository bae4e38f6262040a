/*
 * Turns a crayon tone into a colour by interpolating between fixed keys, and keeps the pixels that
 * the painting steps work on. Blend mixes into what is already there, so the order of calls shapes
 * the picture.
 */
#include "assets/generator/canvas.h"

#include <iterator>

#include "assets/generator/fixed.h"

namespace sorane::art {
namespace {

struct ToneKey {
  std::int32_t tone;
  Colour colour;
};

// The darker tones lean to violet, the lighter ones to a cool grey, as a wax crayon does
// when pressed hard or lightly.
constexpr ToneKey kToneKeys[] = {
    {0, Rgb8(52, 46, 66)},
    {kOne * 35 / 100, Rgb8(110, 102, 130)},
    {kOne * 60 / 100, Rgb8(156, 150, 172)},
    {kOne * 80 / 100, Rgb8(194, 190, 207)},
    {kOne, Rgb8(236, 234, 240)},
};

}  // namespace

Colour CrayonTone(std::int32_t tone) {
  // With the tone clamped to the range of the keys, the first segment whose upper end reaches it
  // is the one that contains it.
  tone = static_cast<std::int32_t>(Clamp(tone, 0, kOne));
  for (std::size_t i = 1; i < std::size(kToneKeys); ++i) {
    const ToneKey& lo = kToneKeys[i - 1];
    const ToneKey& hi = kToneKeys[i];
    if (tone <= hi.tone) {
      // Position within the segment in Q16: a tone of 70 percent lies midway between the keys at
      // 60 and 80, so t is about 32768.
      const auto t =
          static_cast<std::int32_t>((std::int64_t{tone - lo.tone} << 16) / (hi.tone - lo.tone));
      return {Lerp(lo.colour.r, hi.colour.r, t), Lerp(lo.colour.g, hi.colour.g, t),
              Lerp(lo.colour.b, hi.colour.b, t)};
    }
  }
  return kToneKeys[std::size(kToneKeys) - 1].colour;
}

Canvas::Canvas(int width, int height, Colour fill)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

void Canvas::Blend(int x, int y, Colour c, std::int32_t alpha) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha <= 0) return;
  alpha = static_cast<std::int32_t>(Clamp(alpha, 0, kOne));
  Colour& p = pixels_[Index(x, y)];
  p = {Lerp(p.r, c.r, alpha), Lerp(p.g, c.g, alpha), Lerp(p.b, c.b, alpha)};
}

}  // namespace sorane::art
