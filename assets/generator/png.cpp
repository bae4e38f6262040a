/*
 * Writes a square RGBA image as a PNG file: the rows are filtered, packed into one zlib stream and
 * wrapped in chunks behind the signature.
 */
#include "assets/generator/png.h"

#include <zlib.h>

#include <cstring>
#include <stdexcept>

namespace sorane::art {
namespace {

// PNG stores its numbers high byte first, so Put32 does not serve here.
void PutBig32(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void PutChunk(Bytes& out, const char (&type)[5], const Bytes& data) {
  PutBig32(out, static_cast<std::uint32_t>(data.size()));
  // The checksum covers the type and the data but not the length, so its range starts after the
  // length.
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
  PutBig32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

Bytes EncodePng(const RgbaImage& image) {
  const std::size_t stride = static_cast<std::size_t>(image.size) * 4;
  // Every row with the "Up" filter: the sky changes little from one row to the next, which
  // leaves mostly zeros to compress.
  Bytes filtered;
  filtered.reserve((stride + 1) * image.size);
  for (int y = 0; y < image.size; ++y) {
    filtered.push_back(2);
    for (std::size_t i = 0; i < stride; ++i) {
      // The row above the first counts as zeros. The difference wraps modulo 256 and the reader
      // adds it back: 10 below 12 is stored as 254.
      const std::uint8_t above = y > 0 ? image.rgba[(y - 1) * stride + i] : 0;
      filtered.push_back(static_cast<std::uint8_t>(image.rgba[y * stride + i] - above));
    }
  }
  // The buffer starts at the worst-case size; compress2 then sets packed_size to the length it
  // used, and the buffer is cut to that.
  uLongf packed_size = compressBound(static_cast<uLong>(filtered.size()));
  Bytes packed(packed_size);
  if (compress2(packed.data(), &packed_size, filtered.data(), static_cast<uLong>(filtered.size()),
                Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("zlib could not compress the icon");
  }
  packed.resize(packed_size);

  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutBig32(header, static_cast<std::uint32_t>(image.size));
  PutBig32(header, static_cast<std::uint32_t>(image.size));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no interlace
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", {});
  return out;
}

}  // namespace sorane::art
