#include "assets/generator/sheet.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "assets/generator/field.h"
#include "assets/generator/fixed.h"
#include "assets/generator/layout.h"
#include "assets/generator/noise.h"
#include "assets/generator/prng.h"
#include "assets/generator/stroke.h"

namespace sorane::art {
namespace {

constexpr std::uint64_t kSeed = 0x534F52414E45ull;  // any fixed number; another one repaints
constexpr std::int32_t kPercent = kOne / 100;

std::int32_t Centred(std::int32_t noise) { return noise - kOne / 2; }

Field PaperTooth() {
  Field tooth(kSheetWidth, kSheetHeight, 0);
  for (int y = 0; y < kSheetHeight; ++y) {
    for (int x = 0; x < kSheetWidth; ++x) {
      const std::int64_t px = std::int64_t{x} * kPixel, py = std::int64_t{y} * kPixel;
      const std::int32_t fine = Hash16(x, y, 11);
      const std::int32_t coarse = ValueNoise2(px, py, 2, 12);
      tooth.Set(x, y, MulQ16(fine, 30 * kPercent) + MulQ16(coarse, 70 * kPercent));
    }
  }
  return tooth;
}

// 1 away from the lines; near a pair of lines and between them only about a third of each
// stroke is laid down, so the lines stand on a quiet ground.
std::int32_t QuietNear(int position, int first, int second) {
  const int distance =
      position < first ? first - position : (position > second ? position - second : 0);
  const std::int32_t quiet = 30 * kPercent;
  return quiet + MulQ16(kOne - quiet, SmoothRamp(distance, 3, 9));
}

Field LineCalm() {
  Field calm(kSheetWidth, kSheetHeight, kOne);
  for (int y = 0; y < kSheetHeight; ++y) {
    for (int x = 0; x < kSheetWidth; ++x) {
      std::int32_t c = kOne;
      if (x < kForm1.width) c = std::min(c, QuietNear(x, kLineXs[0], kLineXs[1]));
      // The horizontal lines end a little way into the playlist window; so does their band.
      const std::int32_t across = kOne - SmoothRamp(x, kLineYsEnd, kLineYsEnd + 16);
      const std::int32_t h = QuietNear(y, kLineYs[0], kLineYs[1]);
      c = std::min(c, kOne - MulQ16(across, kOne - h));
      calm.Set(x, y, c);
    }
  }
  return calm;
}

void PaintGround(Canvas& canvas, const Field& tooth) {
  for (int y = 0; y < kSheetHeight; ++y) {
    for (int x = 0; x < kSheetWidth; ++x) {
      const std::int64_t px = std::int64_t{x} * kPixel, py = std::int64_t{y} * kPixel;
      std::int32_t tone = 62 * kPercent;
      tone += MulQ16(Centred(ValueNoise2(px, py, 40, 21)), 10 * kPercent);
      tone += MulQ16(Centred(ValueNoise2(px, py, 9, 22)), 5 * kPercent);
      tone -= MulQ16(tooth.at(x, y), 4 * kPercent);
      canvas.Set(x, y, CrayonTone(tone));
    }
  }
}

// Unit vector in Q14 for a direction given as integers.
std::pair<std::int32_t, std::int32_t> UnitQ14(std::int64_t x, std::int64_t y) {
  const std::int64_t length = ISqrt(static_cast<std::uint64_t>(x * x + y * y));
  return {static_cast<std::int32_t>(x * (1 << 14) / length),
          static_cast<std::int32_t>(y * (1 << 14) / length)};
}

struct Cluster {
  std::int64_t x, y;  // centre, 1/256 pixel
};

// A patch of parallel strokes laid side by side, as a hand hatches: one direction, one
// tone and one length, each stroke a little off.
void HatchCluster(Canvas& canvas, const Cluster& c, Prng& rng, const Field& tooth,
                  const Field& calm) {
  const std::int32_t rise = rng.Range(850, 1250);  // strokes climb to the right at 40-51 deg
  const int count = rng.Range(3, 7);
  const std::int32_t spacing = rng.Range(5 * kPixel / 2, 7 * kPixel / 2);
  const std::int32_t length = rng.Range(12 * kPixel, 26 * kPixel);
  const bool light = rng.Chance(30);
  std::int32_t tone =
      light ? rng.Range(70 * kPercent, 82 * kPercent) : rng.Range(42 * kPercent, 56 * kPercent);
  tone += MulQ16(Centred(ValueNoise2(c.x, c.y, 50, 31)), 12 * kPercent);
  const std::int32_t pressure = rng.Range(55 * kPercent, 90 * kPercent);

  const auto [cx, cy] = UnitQ14(1000, -rise);
  const std::int32_t nx = -cy, ny = cx;  // across the strokes
  for (int i = 0; i < count; ++i) {
    Stroke s;
    std::tie(s.dx, s.dy) = UnitQ14(1000, -(rise + rng.Range(-60, 60)));
    s.length = length + rng.Range(-4 * kPixel, 4 * kPixel);
    const std::int64_t offset =
        (2 * i - (count - 1)) * spacing / 2 + rng.Range(-kPixel / 2, kPixel / 2);
    const std::int64_t shift = rng.Range(-3 * kPixel, 3 * kPixel) - s.length / 2;
    s.x = c.x + (offset * nx + shift * cx) / (1 << 14);
    s.y = c.y + (offset * ny + shift * cy) / (1 << 14);
    s.half_width = rng.Range(170, 260);
    s.bow = rng.Range(-200, 200);
    s.pressure = pressure + rng.Range(-8 * kPercent, 8 * kPercent);
    s.colour = CrayonTone(tone + rng.Range(-4 * kPercent, 4 * kPercent));
    s.seed = static_cast<std::uint32_t>(rng.Next());
    DrawStroke(canvas, s, tooth, calm);
  }
}

void Hatch(Canvas& canvas, const Field& tooth, const Field& calm) {
  Prng rng(kSeed);
  constexpr int kGrid = 10;      // pixels between cluster centres before jitter
  constexpr int kOverhang = 24;  // clusters beyond the sheet reach into its edges
  std::vector<Cluster> clusters;
  for (int gy = -kOverhang; gy < kSheetHeight + kOverhang; gy += kGrid) {
    for (int gx = -kOverhang; gx < kSheetWidth + kOverhang; gx += kGrid) {
      clusters.push_back({std::int64_t{gx} * kPixel + rng.Range(0, kGrid * kPixel),
                          std::int64_t{gy} * kPixel + rng.Range(0, kGrid * kPixel)});
    }
  }
  // Laid down in random order so that no direction of overlap shows.
  for (std::size_t i = clusters.size() - 1; i > 0; --i) {
    std::swap(clusters[i],
              clusters[static_cast<std::size_t>(rng.Range(0, static_cast<std::int32_t>(i)))]);
  }
  for (const Cluster& c : clusters) HatchCluster(canvas, c, rng, tooth, calm);
}

// Depth of a ragged edge at `position` along it, in 1/256 pixel.
std::int64_t RaggedDepth(int position, std::int32_t base, std::int32_t swing, std::uint32_t seed) {
  const std::int64_t p = std::int64_t{position} * kPixel;
  return base + MulQ16(swing, ValueNoise1(p, 11, seed)) +
         MulQ16(swing / 3, Centred(ValueNoise1(p, 2, seed + 1)));
}

// Grain breaks up the line where the crayon stops, in 1/256 pixel around 0.
std::int64_t GrainOffset(const Field& tooth, int x, int y) {
  return MulQ16(Centred(tooth.at(x, y)), 3 * kPixel);
}

// Paper left bare by the crayon along the top and the left.
void PaintRims(Canvas& canvas, const Field& tooth) {
  for (int y = 0; y < kSheetHeight; ++y) {
    for (int x = 0; x < kSheetWidth; ++x) {
      const std::int64_t top =
          RaggedDepth(x, 2 * kPixel, 4 * kPixel, 41) - (y * kPixel + kPixel / 2);
      const std::int64_t left =
          RaggedDepth(y, 2 * kPixel, 4 * kPixel, 43) - (x * kPixel + kPixel / 2);
      const std::int32_t alpha =
          SmoothRamp(std::max(top, left) + GrainOffset(tooth, x, y), -kPixel, kPixel);
      if (alpha == 0) continue;
      const Colour paper = CrayonTone(97 * kPercent - MulQ16(tooth.at(x, y), 6 * kPercent));
      canvas.Blend(x, y, paper, alpha);
    }
  }
}

// A dark shadow along the right and the bottom, starting a little way in from the top
// and left corners, as cast by a sheet lying on a desk; deepest at the very edge.
void PaintShadows(Canvas& canvas, const Field& tooth) {
  const Colour shade = Rgb8(44, 38, 56);
  for (int y = 0; y < kSheetHeight; ++y) {
    for (int x = 0; x < kSheetWidth; ++x) {
      const std::int64_t from_right = (kSheetWidth - x) * kPixel - kPixel / 2;
      const std::int64_t from_bottom = (kSheetHeight - y) * kPixel - kPixel / 2;
      const std::int64_t grain = GrainOffset(tooth, x, y);
      const std::int32_t right =
          MulQ16(SmoothRamp(RaggedDepth(y, 3 * kPixel, 4 * kPixel, 51) - from_right + grain,
                            -kPixel, kPixel),
                 SmoothRamp(y, 3, 12));
      const std::int32_t bottom =
          MulQ16(SmoothRamp(RaggedDepth(x, 3 * kPixel, 4 * kPixel, 53) - from_bottom + grain,
                            -kPixel, kPixel),
                 SmoothRamp(x, 3, 12));
      std::int32_t alpha = std::max(right, bottom);
      if (alpha == 0) continue;
      const std::int32_t edge = SmoothRamp(-std::min(from_right, from_bottom), -4 * kPixel, 0);
      alpha = MulQ16(alpha, 55 * kPercent + MulQ16(edge, 40 * kPercent));
      canvas.Blend(x, y, shade, alpha);
    }
  }
}

}  // namespace

Canvas PaintSheet() {
  const Field tooth = PaperTooth();
  const Field calm = LineCalm();
  Canvas canvas(kSheetWidth, kSheetHeight, Colour{0, 0, 0});
  PaintGround(canvas, tooth);
  Hatch(canvas, tooth, calm);
  PaintRims(canvas, tooth);
  PaintShadows(canvas, tooth);
  return canvas;
}

}  // namespace sorane::art
