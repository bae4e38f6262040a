#pragma once
// The player's icon: one 32 x 32 image in 16 colours of our own, with a transparency mask.
#include <array>
#include <cstdint>
#include <vector>

#include "assets/generator/bytes.h"
#include "assets/generator/canvas.h"

namespace sorane::art {

inline constexpr int kIconSize = 32;

struct IconImage {
  std::array<Colour, 16> palette;
  std::array<std::uint8_t, kIconSize * kIconSize> index;  // row by row from the top
  std::array<bool, kIconSize * kIconSize> opaque;
};

// A round evening sky with a note and the sound it sends out ("sora" and "ne").
IconImage PaintIcon();

// An .ico file with the one 4-bit image and its AND mask.
Bytes EncodeIcon(const IconImage& image);

// The same design in full colour at any size, for the icon Explorer shows for the
// executable: 8-bit channels, and an alpha from how much of each pixel the round sky covers.
struct RgbaImage {
  int size;
  std::vector<std::uint8_t> rgba;  // row by row from the top, 4 bytes a pixel
};
RgbaImage PaintIconRgba(int size);

}  // namespace sorane::art
