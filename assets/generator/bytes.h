/*
 * Appends integers to a growing byte vector, low byte first whatever the byte order of the
 * machine; the bitmap and icon encoders build their headers from these calls.
 */
#pragma once
// Little-endian fields of the Windows picture formats.
#include <cstdint>
#include <vector>

namespace sorane::art {

using Bytes = std::vector<std::uint8_t>;

// Bits above the low 16 are dropped.
inline void Put16(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void Put32(Bytes& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// BITMAPINFOHEADER, 40 bytes, uncompressed (BI_RGB), at 96 dots per inch.
inline void PutInfoHeader(Bytes& out, std::int32_t width, std::int32_t height, std::uint16_t bits,
                          std::uint32_t image_size, std::uint32_t colours_used) {
  constexpr std::uint32_t kDotsPerMetre = 3780;
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(width));
  // A positive height marks rows stored bottom-up; the icon encoders pass double the height to
  // count their mask rows.
  Put32(out, static_cast<std::uint32_t>(height));
  Put16(out, 1);
  Put16(out, bits);
  Put32(out, 0);
  Put32(out, image_size);
  Put32(out, kDotsPerMetre);
  Put32(out, kDotsPerMetre);
  Put32(out, colours_used);
  Put32(out, 0);
}

}  // namespace sorane::art
