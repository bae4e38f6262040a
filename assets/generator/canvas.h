#pragma once
// A picture being painted, with 16 bits per channel so that many faint layers of crayon
// add up without banding.
#include <cstdint>
#include <vector>

#include "assets/generator/fixed.h"

namespace sorane::art {

struct Colour {
  std::int32_t r, g, b;  // 0 to 65535
};

constexpr Colour Rgb8(std::int32_t r, std::int32_t g, std::int32_t b) {
  return {r * 257, g * 257, b * 257};
}

class Canvas {
 public:
  Canvas(int width, int height, Colour fill);

  int width() const { return width_; }
  int height() const { return height_; }
  const Colour& at(int x, int y) const { return pixels_[Index(x, y)]; }
  void Set(int x, int y, Colour c) { pixels_[Index(x, y)] = c; }
  // Lays `c` over the pixel with opacity `alpha` (Q16); pixels outside are ignored.
  void Blend(int x, int y, Colour c, std::int32_t alpha) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha <= 0) return;
    alpha = static_cast<std::int32_t>(Clamp(alpha, 0, kOne));
    Colour& p = pixels_[Index(x, y)];
    p = {Lerp(p.r, c.r, alpha), Lerp(p.g, c.g, alpha), Lerp(p.b, c.b, alpha)};
  }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }
  int width_, height_;
  std::vector<Colour> pixels_;
};

}  // namespace sorane::art
