#include "assets/generator/bmp.h"

#include "assets/generator/dib.h"

namespace sorane::art {

Bytes EncodeBmp24(const Canvas& canvas, const Rect& area) {
  const std::size_t stride = Dib24Stride(area.width);
  const std::vector<std::uint8_t> top_down = ToDib24(canvas, area);
  const auto image_size = static_cast<std::uint32_t>(top_down.size());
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
    const auto start =
        top_down.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(row));
    out.insert(out.end(), start, start + static_cast<std::ptrdiff_t>(stride));
  }
  return out;
}

}  // namespace sorane::art
