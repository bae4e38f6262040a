#include "assets/generator/hatching.h"

#include <cstdint>
#include <tuple>
#include <utility>

#include "assets/generator/crayon.h"
#include "assets/generator/fixed.h"
#include "assets/generator/noise.h"
#include "assets/generator/prng.h"

namespace sorane::art {
namespace {

constexpr std::uint64_t kSeed = 0x534F52414E45ull;  // any fixed number; another one repaints
constexpr std::int32_t kPercent = kOne / 100;

std::int32_t Centred(std::int32_t noise) { return noise - kOne / 2; }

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
void HatchCluster(const Cluster& c, Prng& rng, std::vector<Stroke>& strokes) {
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
    strokes.push_back(s);
  }
}

}  // namespace

std::vector<Stroke> HatchStrokes(int width, int height) {
  Prng rng(kSeed);
  constexpr int kGrid = 10;      // pixels between cluster centres before jitter
  constexpr int kOverhang = 24;  // clusters beyond the sheet reach into its edges
  std::vector<Cluster> clusters;
  for (int gy = -kOverhang; gy < height + kOverhang; gy += kGrid) {
    for (int gx = -kOverhang; gx < width + kOverhang; gx += kGrid) {
      clusters.push_back({std::int64_t{gx} * kPixel + rng.Range(0, kGrid * kPixel),
                          std::int64_t{gy} * kPixel + rng.Range(0, kGrid * kPixel)});
    }
  }
  // Laid down in random order so that no direction of overlap shows.
  for (std::size_t i = clusters.size() - 1; i > 0; --i) {
    std::swap(clusters[i],
              clusters[static_cast<std::size_t>(rng.Range(0, static_cast<std::int32_t>(i)))]);
  }
  std::vector<Stroke> strokes;
  strokes.reserve(clusters.size() * 7);
  for (const Cluster& c : clusters) HatchCluster(c, rng, strokes);
  return strokes;
}

}  // namespace sorane::art
