#pragma once
// A part of a canvas as the pixels of a 24-bit device-independent bitmap, ready to be
// copied into a DIB section or written into a .bmp file.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "assets/generator/canvas.h"
#include "assets/generator/layout.h"

namespace sorane::art {

// Bytes of one row: 3 a pixel, padded to a multiple of 4 as Windows requires.
constexpr std::size_t Dib24Stride(int width) {
  return (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
}
constexpr std::size_t Dib24Size(int width, int height) {
  return Dib24Stride(width) * static_cast<std::size_t>(height);
}

// A channel of 0-65535 as the nearest of 0-255.
constexpr std::uint8_t To8Bit(std::int32_t channel) {
  const std::int32_t v = (channel + 128) / 257;
  return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// The pixels of `area` (which lies inside the canvas) top row first, as a top-down DIB
// section holds them (biHeight = -area.height): blue, green, red, the padding zero. `bits`
// takes Dib24Size(area.width, area.height) bytes; when it is shorter nothing is written and
// the result is false.
bool CopyToDib24(const Canvas& canvas, const Rect& area, std::span<std::uint8_t> bits);
std::vector<std::uint8_t> ToDib24(const Canvas& canvas, const Rect& area);

}  // namespace sorane::art
