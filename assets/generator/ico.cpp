#include "assets/generator/icon.h"

namespace sorane::art {

Bytes EncodeIcon(const IconImage& image) {
  constexpr std::uint32_t kColourBytes = kIconSize * kIconSize / 2;  // 4 bits a pixel
  constexpr std::uint32_t kMaskStride = 4;                           // 32 bits, already aligned
  constexpr std::uint32_t kMaskBytes = kMaskStride * kIconSize;
  constexpr std::uint32_t kImageBytes = 40 + 16 * 4 + kColourBytes + kMaskBytes;
  constexpr std::uint32_t kDirectoryBytes = 6 + 16;

  Bytes out;
  // ICONDIR and its one ICONDIRENTRY.
  Put16(out, 0);
  Put16(out, 1);  // icon, not cursor
  Put16(out, 1);
  out.push_back(kIconSize);
  out.push_back(kIconSize);
  out.push_back(16);  // colours
  out.push_back(0);
  Put16(out, 1);  // planes
  Put16(out, 4);  // bits per pixel
  Put32(out, kImageBytes);
  Put32(out, kDirectoryBytes);

  // The image: a bitmap of double height, colour rows then mask rows, both bottom-up.
  PutInfoHeader(out, kIconSize, 2 * kIconSize, 4, kColourBytes + kMaskBytes, 16);
  for (const Colour& c : image.palette) {
    out.push_back(static_cast<std::uint8_t>(c.b >> 8));
    out.push_back(static_cast<std::uint8_t>(c.g >> 8));
    out.push_back(static_cast<std::uint8_t>(c.r >> 8));
    out.push_back(0);
  }
  for (int y = kIconSize - 1; y >= 0; --y) {
    for (int x = 0; x < kIconSize; x += 2) {
      const auto pixel = [&](int px) -> std::uint8_t {
        const int i = y * kIconSize + px;
        return image.opaque[i] ? image.index[i] : 0;  // black XOR leaves the screen as it is
      };
      out.push_back(static_cast<std::uint8_t>(pixel(x) << 4 | pixel(x + 1)));
    }
  }
  for (int y = kIconSize - 1; y >= 0; --y) {
    for (int byte = 0; byte < 4; ++byte) {
      std::uint8_t bits = 0;
      for (int bit = 0; bit < 8; ++bit) {
        if (!image.opaque[y * kIconSize + byte * 8 + bit])
          bits |= static_cast<std::uint8_t>(0x80 >> bit);
      }
      out.push_back(bits);
    }
  }
  return out;
}

}  // namespace sorane::art
