/*
 * Cuts one rectangle out of a canvas and writes it as a complete bitmap file, headers first. The
 * rectangle must lie inside the canvas, since at() does no bounds check.
 */
#include "assets/generator/bmp.h"

namespace sorane::art {
namespace {

// Undoes the factor of 257 in Rgb8, with rounding: 65535 gives 65663 / 257 = 255.
std::uint8_t To8(std::int32_t channel) {
  const std::int32_t v = (channel + 128) / 257;
  return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

}  // namespace

Bytes EncodeBmp24(const Canvas& canvas, const Rect& area) {
  // Rows are padded to a multiple of four bytes: 290 pixels need 870 and take 872.
  const auto stride = static_cast<std::uint32_t>((area.width * 3 + 3) / 4 * 4);
  const std::uint32_t image_size = stride * static_cast<std::uint32_t>(area.height);
  constexpr std::uint32_t kHeaders = 14 + 40;
  Bytes out;
  out.reserve(kHeaders + image_size);
  out.push_back('B');
  out.push_back('M');
  Put32(out, kHeaders + image_size);
  Put32(out, 0);
  Put32(out, kHeaders);
  PutInfoHeader(out, area.width, area.height, 24, image_size, 0);
  for (int row = area.height - 1; row >= 0; --row) {
    const std::size_t start = out.size();
    for (int col = 0; col < area.width; ++col) {
      const Colour& c = canvas.at(area.left + col, area.top + row);
      out.push_back(To8(c.b));
      out.push_back(To8(c.g));
      out.push_back(To8(c.r));
    }
    out.resize(start + stride, 0);
  }
  return out;
}

}  // namespace sorane::art
