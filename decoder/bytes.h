#pragma once
// Numbers as the MP3 headers and the ID3v2 tags store them: big-endian, most significant
// byte first.
#include <cstdint>

namespace vbmp3 {

inline std::uint32_t Be32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         p[3];
}

}  // namespace vbmp3
