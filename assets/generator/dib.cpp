#include "assets/generator/dib.h"

#include <algorithm>

namespace sorane::art {

bool CopyToDib24(const Canvas& canvas, const Rect& area, std::span<std::uint8_t> bits) {
  if (bits.size() < Dib24Size(area.width, area.height)) return false;
  const std::size_t stride = Dib24Stride(area.width);
  for (int row = 0; row < area.height; ++row) {
    std::uint8_t* out = bits.data() + stride * static_cast<std::size_t>(row);
    std::uint8_t* const padding = out + static_cast<std::size_t>(area.width) * 3;
    for (int col = 0; col < area.width; ++col) {
      const Colour& c = canvas.at(area.left + col, area.top + row);
      *out++ = To8Bit(c.b);
      *out++ = To8Bit(c.g);
      *out++ = To8Bit(c.r);
    }
    std::fill(padding, bits.data() + stride * static_cast<std::size_t>(row + 1), 0);
  }
  return true;
}

std::vector<std::uint8_t> ToDib24(const Canvas& canvas, const Rect& area) {
  std::vector<std::uint8_t> bits(Dib24Size(area.width, area.height));
  CopyToDib24(canvas, area, bits);
  return bits;
}

}  // namespace sorane::art
