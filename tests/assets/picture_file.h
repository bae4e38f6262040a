/*
 * Loads an asset into bytes, reads little-endian fields out of them and decodes 24-bit bitmaps
 * into RGB triples. Failure travels as data, not as an exception: an unreadable file gives no
 * bytes, a field past the end gives all ones, and a rejected bitmap keeps width 0. Check the width
 * before at() or Luma(), since neither checks its bounds.
 */
#pragma once
// Reading the committed pictures back, independently of the code that wrote them.
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace sorane::art_test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes ReadAsset(const std::string& name) {
  std::ifstream in(std::string(SORANE_ASSETS_DIR) + "/" + name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Two bytes reach 0xFFFF at most, so the all-ones result cannot be mistaken for a field that was
// read.
inline std::uint32_t U16(const Bytes& b, std::size_t at) {
  return at + 2 <= b.size() ? std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 : 0xFFFFFFFFu;
}

inline std::uint32_t U32(const Bytes& b, std::size_t at) {
  return at + 4 <= b.size() ? U16(b, at) | U16(b, at + 2) << 16 : 0xFFFFFFFFu;
}

// Pixels of a 24-bit bottom-up BMP, top row first; empty when the file is not one.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::array<int, 3>> rgb;

  const std::array<int, 3>& at(int x, int y) const {
    return rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x)];
  }
  double Luma(int x, int y) const {
    const auto& p = at(x, y);
    return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
  }
};

inline Picture DecodeBmp24(const Bytes& b) {
  Picture p;
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || U16(b, 28) != 24 || U32(b, 30) != 0) return p;
  const auto width = static_cast<int>(U32(b, 18));
  const auto height = static_cast<int>(U32(b, 22));
  const std::size_t offset = U32(b, 10);
  // Stored rows are padded to a multiple of four bytes: width 169 needs 507 bytes and takes 508.
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  if (width <= 0 || height <= 0 || offset + stride * static_cast<std::size_t>(height) > b.size())
    return p;
  p.width = width;
  p.height = height;
  p.rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    // The bottom row is stored first, so y = 0 is read from the last row of the file.
    const std::size_t row = offset + stride * static_cast<std::size_t>(height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const std::size_t at = row + 3 * static_cast<std::size_t>(x);
      // The file holds blue, green, red; the triple is turned round to red, green, blue, the order
      // Luma() weights.
      p.rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
            static_cast<std::size_t>(x)] = {b[at + 2], b[at + 1], b[at]};
    }
  }
  return p;
}

}  // namespace sorane::art_test
