#include "assets/generator/icon.h"

#include <cstdint>

#include "assets/generator/fixed.h"

namespace sorane::art {
namespace {

// Coordinates of the design in 1/256 pixel of the 32 x 32 image.
constexpr std::int64_t P(std::int64_t whole, std::int64_t sixteenths = 0) {
  return whole * kPixel + sixteenths * 16;
}

constexpr std::int64_t Sq(std::int64_t v) { return v * v; }

// clang-format off: one colour a line, as the comments number them
constexpr std::array<Colour, 16> kPalette = {
    Rgb8(0, 0, 0),      // 0 transparent pixels
    Rgb8(38, 32, 74),   // 1 rim of the sky
    Rgb8(66, 58, 132),  // 2-8 the sky from dusk above to pale light below
    Rgb8(82, 78, 152),   Rgb8(98, 100, 172),  Rgb8(116, 126, 192), Rgb8(136, 152, 210),
    Rgb8(158, 180, 224), Rgb8(182, 206, 236), Rgb8(250, 250, 255),  // 9 the note
    Rgb8(214, 228, 246),                                            // 10 the sound
    Rgb8(160, 160, 206),  // 11-13 in-between tones for soft edges
    Rgb8(122, 116, 178), Rgb8(200, 206, 238), Rgb8(246, 222, 150),  // 14 a star
    Rgb8(88, 82, 150),                                              // 15
};
// clang-format on

constexpr std::int64_t kCentre = P(16);
constexpr std::int64_t kRadius = P(15);

Colour Sky(std::int64_t y) {
  const auto t = static_cast<std::int32_t>(Clamp((y - P(2)) * kOne / P(28), 0, kOne));
  const Colour top = Rgb8(64, 56, 130), bottom = Rgb8(186, 210, 238);
  return {Lerp(top.r, bottom.r, t), Lerp(top.g, bottom.g, t), Lerp(top.b, bottom.b, t)};
}

bool InNoteHead(std::int64_t x, std::int64_t y) {
  // An ellipse tilted up to the right by about 25 degrees (cos, sin in Q14).
  constexpr std::int64_t kCos = 14849, kSin = 6924;
  const std::int64_t dx = x - P(10), dy = y - P(22, 8);
  const std::int64_t u = (dx * kCos - dy * kSin) >> 14;
  const std::int64_t v = (dx * kSin + dy * kCos) >> 14;
  const std::int64_t a = P(4, 4), b = P(3);
  return Sq(u) * Sq(b) + Sq(v) * Sq(a) <= Sq(a) * Sq(b);
}

bool InStem(std::int64_t x, std::int64_t y) {
  return x >= P(12, 12) && x <= P(14, 8) && y >= P(6) && y <= P(22);
}

// The flag: a thick quadratic curve from the top of the stem, out to the right and down.
bool InFlag(std::int64_t x, std::int64_t y) {
  constexpr std::int64_t x0 = P(13, 8), y0 = P(6, 8);
  constexpr std::int64_t x1 = P(20), y1 = P(9);
  constexpr std::int64_t x2 = P(19), y2 = P(16);
  constexpr int kSteps = 32;
  std::int64_t nearest = Sq(P(32));
  for (int i = 0; i <= kSteps; ++i) {
    const std::int64_t t = i * kPixel / kSteps, s = kPixel - t;
    const std::int64_t cx = (s * s * x0 + 2 * s * t * x1 + t * t * x2) / (kPixel * kPixel);
    const std::int64_t cy = (s * s * y0 + 2 * s * t * y1 + t * t * y2) / (kPixel * kPixel);
    const std::int64_t thickness = P(1, 4) - P(0, 10) * i / kSteps;  // thins towards its tip
    const std::int64_t d = Sq(x - cx) + Sq(y - cy) - Sq(thickness);
    if (d < nearest) nearest = d;
  }
  return nearest <= 0;
}

// Two arcs of sound opening to the right of the note.
bool InSound(std::int64_t x, std::int64_t y) {
  const std::int64_t dx = x - P(14), dy = y - P(15);
  if (dx <= 0 || Abs(dy) * 5 > dx * 4) return false;
  const std::int64_t d2 = Sq(dx) + Sq(dy);
  for (const std::int64_t r : {P(10, 4), P(13, 4)}) {
    if (d2 >= Sq(r - P(0, 12)) && d2 <= Sq(r + P(0, 12))) return true;
  }
  return false;
}

bool InStar(std::int64_t x, std::int64_t y) {
  // A small four-pointed twinkle in the upper left of the sky.
  const std::int64_t dx = Abs(x - P(8, 8)), dy = Abs(y - P(9, 8));
  return (dx <= P(0, 8) && dy <= P(2)) || (dy <= P(0, 8) && dx <= P(2)) || (dx + dy <= P(1));
}

// Colour of one sample inside the sky disc.
Colour Sample(std::int64_t x, std::int64_t y, std::int64_t d2) {
  if (d2 >= Sq(kRadius - P(1, 4))) return kPalette[1];
  if (InNoteHead(x, y) || InStem(x, y) || InFlag(x, y)) return kPalette[9];
  if (InSound(x, y)) return kPalette[10];
  if (InStar(x, y)) return kPalette[14];
  return Sky(y);
}

std::uint8_t Nearest(const Colour& c) {
  std::uint8_t best = 1;
  std::int64_t best_distance = -1;
  for (std::uint8_t i = 1; i < kPalette.size(); ++i) {
    const Colour& p = kPalette[i];
    const std::int64_t d = Sq((c.r - p.r) >> 4) + Sq((c.g - p.g) >> 4) + Sq((c.b - p.b) >> 4);
    if (best_distance < 0 || d < best_distance) {
      best = i;
      best_distance = d;
    }
  }
  return best;
}

// The samples of one pixel that fall inside the disc, added up; both the 16-colour icon
// and the file icon's sizes average a pixel this way.
struct SampleSum {
  std::int64_t r = 0, g = 0, b = 0;
  int inside = 0;

  void Add(std::int64_t x, std::int64_t y) {
    const std::int64_t d2 = Sq(x - kCentre) + Sq(y - kCentre);
    if (d2 > Sq(kRadius)) return;
    const Colour c = Sample(x, y, d2);
    r += c.r;
    g += c.g;
    b += c.b;
    ++inside;
  }
  // Only when some sample was inside.
  Colour Mean() const {
    return {static_cast<std::int32_t>(r / inside), static_cast<std::int32_t>(g / inside),
            static_cast<std::int32_t>(b / inside)};
  }
};

}  // namespace

IconImage PaintIcon() {
  constexpr int kGrid = 4;  // samples per pixel along each axis
  IconImage image{};
  image.palette = kPalette;
  for (int py = 0; py < kIconSize; ++py) {
    for (int px = 0; px < kIconSize; ++px) {
      SampleSum sum;
      for (int sy = 0; sy < kGrid; ++sy) {
        for (int sx = 0; sx < kGrid; ++sx) {
          sum.Add(P(px) + (2 * sx + 1) * kPixel / (2 * kGrid),
                  P(py) + (2 * sy + 1) * kPixel / (2 * kGrid));
        }
      }
      const int i = py * kIconSize + px;
      image.opaque[i] = sum.inside * 2 >= kGrid * kGrid;
      if (image.opaque[i]) image.index[i] = Nearest(sum.Mean());
    }
  }
  return image;
}

RgbaImage PaintIconRgba(int size) {
  // At least four samples a design pixel along each axis, so that small sizes keep the
  // thin sound arcs.
  const int grid = size >= 64 ? 2 : (4 * kIconSize + size - 1) / size;
  const std::int64_t span = std::int64_t{2} * size * grid;  // sample spacing: P(32) / span * 2
  RgbaImage image{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      SampleSum sum;
      for (int sy = 0; sy < grid; ++sy) {
        for (int sx = 0; sx < grid; ++sx) {
          sum.Add((2 * (px * grid + sx) + 1) * P(kIconSize) / span,
                  (2 * (py * grid + sy) + 1) * P(kIconSize) / span);
        }
      }
      std::uint8_t* out = &image.rgba[(static_cast<std::size_t>(py) * size + px) * 4];
      if (sum.inside > 0) {
        const Colour mean = sum.Mean();
        out[0] = static_cast<std::uint8_t>(mean.r >> 8);
        out[1] = static_cast<std::uint8_t>(mean.g >> 8);
        out[2] = static_cast<std::uint8_t>(mean.b >> 8);
      }
      out[3] = static_cast<std::uint8_t>((sum.inside * 255 + grid * grid / 2) / (grid * grid));
    }
  }
  return image;
}

}  // namespace sorane::art
