/*
 * Builds an icon file that holds one design in several sizes. Each size is painted on its own and
 * encoded before the directory is written, because the directory comes first in the file yet must
 * state the length and offset of each image. The image bytes then follow in the order of their
 * entries.
 */
#include "assets/generator/file_icon.h"

#include "assets/generator/icon.h"
#include "assets/generator/png.h"

namespace sorane::art {
namespace {

// A 32-bit icon image: BITMAPINFOHEADER of double height, BGRA rows bottom-up, then the AND
// mask, set where the image is fully clear.
Bytes EncodeBitmapImage(const RgbaImage& image) {
  const int n = image.size;
  // One bit a pixel, with rows padded to 32 bits: 48 pixels need 6 bytes and take 8.
  const std::uint32_t mask_stride = static_cast<std::uint32_t>((n + 31) / 32 * 4);
  const std::uint32_t colour_bytes = static_cast<std::uint32_t>(n * n * 4);
  Bytes out;
  PutInfoHeader(out, n, 2 * n, 32, colour_bytes + mask_stride * n, 0);
  for (int y = n - 1; y >= 0; --y) {
    for (int x = 0; x < n; ++x) {
      const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * n + x) * 4];
      out.insert(out.end(), {p[2], p[1], p[0], p[3]});
    }
  }
  for (int y = n - 1; y >= 0; --y) {
    Bytes row(mask_stride, 0);
    for (int x = 0; x < n; ++x) {
      if (image.rgba[(static_cast<std::size_t>(y) * n + x) * 4 + 3] == 0) {
        // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
        row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace

Bytes EncodeFileIcon() {
  std::vector<Bytes> images;
  for (const int size : kFileIconSizes) {
    const RgbaImage image = PaintIconRgba(size);
    images.push_back(size >= 256 ? EncodePng(image) : EncodeBitmapImage(image));
  }
  Bytes out;
  Put16(out, 0);
  Put16(out, 1);  // icon
  Put16(out, static_cast<std::uint32_t>(images.size()));
  // Offsets count from the start of the file, so the first image lies behind the header and all
  // entries: 6 + 16 * 5 = 86 for five sizes.
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const int size = kFileIconSizes[i];
    out.push_back(static_cast<std::uint8_t>(size >= 256 ? 0 : size));  // 0 stands for 256
    out.push_back(static_cast<std::uint8_t>(size >= 256 ? 0 : size));
    out.push_back(0);  // no palette
    out.push_back(0);
    Put16(out, 1);   // planes
    Put16(out, 32);  // bits per pixel
    Put32(out, static_cast<std::uint32_t>(images[i].size()));
    Put32(out, offset);
    offset += static_cast<std::uint32_t>(images[i].size());
  }
  for (const Bytes& image : images) out.insert(out.end(), image.begin(), image.end());
  return out;
}

}  // namespace sorane::art
