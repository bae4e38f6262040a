/*
 * Decodes file.ico down to its pixels and checks the drawing at a few points. Entries splits the
 * file by its directory, and each image goes to DecodePng or DecodeBitmap. Both give RGBA with the
 * top row first, so the drawing checks need not care about the format. The decoders report format
 * errors with EXPECT and carry on, so the size and pixel count must be asserted before a pixel is
 * read.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <cstdlib>

#include "tests/assets/picture_file.h"

namespace sorane {
namespace {

using art_test::Bytes;
using art_test::ReadAsset;
using art_test::U16;
using art_test::U32;

// PNG stores its numbers with the highest byte first, unlike the icon directory and the bitmaps:
// 00 00 01 00 is 256.
std::uint32_t Big32(const Bytes& b, std::size_t at) {
  return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 |
         std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}

struct Image {
  int size = 0;
  std::vector<std::array<int, 4>> rgba;  // top row first
  // Valid only once rgba holds size * size pixels; the index is not checked.
  const std::array<int, 4>& at(int x, int y) const {
    return rgba[static_cast<std::size_t>(y * size + x)];
  }
};

struct Entry {
  int size, bits;
  Bytes data;
};

// The directory is a 6-byte header with the count at offset 4, then 16 bytes for each image. One
// entry found to reach past the end of the file empties the whole list, which then fails the
// comparison of sizes.
std::vector<Entry> Entries(const Bytes& b) {
  std::vector<Entry> entries;
  for (std::uint32_t i = 0; i < U16(b, 4); ++i) {
    const std::size_t e = 6 + 16 * i;
    const std::uint32_t bytes = U32(b, e + 8), offset = U32(b, e + 12);
    if (offset + bytes > b.size()) return {};
    // The size is a single byte, so 256 is stored as 0.
    entries.push_back({b[e] == 0 ? 256 : b[e], static_cast<int>(U16(b, e + 6)),
                       Bytes(b.begin() + offset, b.begin() + offset + bytes)});
  }
  return entries;
}

// A 32-bit icon bitmap; the AND mask must agree with the alpha (clear exactly where alpha is 0).
Image DecodeBitmap(const Bytes& d, int size) {
  Image image{size, {}};
  EXPECT_EQ(U32(d, 0), 40u);
  EXPECT_EQ(U32(d, 4), static_cast<std::uint32_t>(size));
  // The height in an icon's bitmap header counts the colour rows and the mask rows together.
  EXPECT_EQ(U32(d, 8), static_cast<std::uint32_t>(2 * size));
  EXPECT_EQ(U16(d, 14), 32u);
  // The mask has one bit a pixel, with rows padded to 4 bytes: a width of 24 takes 4 bytes and 48
  // takes 8.
  const std::size_t mask_stride = static_cast<std::size_t>((size + 31) / 32 * 4);
  const std::size_t mask_at = 40 + static_cast<std::size_t>(size * size * 4);
  EXPECT_EQ(d.size(), mask_at + mask_stride * size);
  // EXPECT does not stop the function, so it leaves here before indexing. The missing pixels then
  // fail the caller's count.
  if (d.size() != mask_at + mask_stride * size) return image;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Rows are stored bottom up and pixels as blue, green, red, alpha. For size 16 the top left
      // pixel is at 40 + 15 * 16 * 4 = 1000.
      const std::size_t p = 40 + (static_cast<std::size_t>(size - 1 - y) * size + x) * 4;
      image.rgba.push_back({d[p + 2], d[p + 1], d[p], d[p + 3]});
      // The highest bit is the leftmost pixel: x = 10 is bit 5 of the row's second byte. A set bit
      // means transparent.
      const bool clear = (d[mask_at + (size - 1 - y) * mask_stride + x / 8] >> (7 - x % 8)) & 1;
      EXPECT_EQ(clear, d[p + 3] == 0) << size << ": " << x << "," << y;
    }
  }
  return image;
}

// A PNG of 8-bit RGBA with the filters of the format undone; every chunk's CRC checked.
Image DecodePng(const Bytes& d) {
  Image image;
  const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(Bytes(d.begin(), d.begin() + 8) == signature);
  Bytes packed;
  // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, hence the 12 bytes
  // beyond the length.
  for (std::size_t at = 8; at + 12 <= d.size();) {
    const std::uint32_t length = Big32(d, at);
    const std::string type(reinterpret_cast<const char*>(d.data() + at + 4), 4);
    // The CRC covers the type and the data but not the length field.
    EXPECT_EQ(crc32(0L, d.data() + at + 4, length + 4), Big32(d, at + 8 + length)) << type;
    if (type == "IHDR") {
      image.size = static_cast<int>(Big32(d, at + 8));
      EXPECT_EQ(Big32(d, at + 12), static_cast<std::uint32_t>(image.size));
      EXPECT_EQ(d[at + 16], 8);  // bits a channel
      EXPECT_EQ(d[at + 17], 6);  // RGBA
    }
    // One compressed stream may be split over several IDAT chunks, so they are joined before
    // unpacking.
    if (type == "IDAT")
      packed.insert(packed.end(), d.begin() + at + 8, d.begin() + at + 8 + length);
    at += 12 + length;
  }
  const std::size_t stride = static_cast<std::size_t>(image.size) * 4;
  // Every row has a filter byte in front: 256 pixels make 1025 bytes a row.
  Bytes raw((stride + 1) * image.size);
  // Goes in as the room available and comes out as the bytes written, so the check below also
  // catches a short picture.
  uLongf raw_size = raw.size();
  EXPECT_EQ(uncompress(raw.data(), &raw_size, packed.data(), packed.size()), Z_OK);
  EXPECT_EQ(raw_size, raw.size());
  Bytes rows(stride * image.size);
  for (int y = 0; y < image.size; ++y) {
    const std::uint8_t filter = raw[y * (stride + 1)];
    for (std::size_t i = 0; i < stride; ++i) {
      const int v = raw[y * (stride + 1) + 1 + i];
      // The neighbours are bytes already restored, 4 back for the same channel of the pixel to the
      // left. Those outside the picture count as 0.
      const int left = i >= 4 ? rows[y * stride + i - 4] : 0;
      const int up = y > 0 ? rows[(y - 1) * stride + i] : 0;
      const int corner = i >= 4 && y > 0 ? rows[(y - 1) * stride + i - 4] : 0;
      int predicted = 0;
      switch (filter) {
        case 0:
          break;
        case 1:
          predicted = left;
          break;
        case 2:
          predicted = up;
          break;
        case 3:
          predicted = (left + up) / 2;
          break;
        case 4: {
          // Picks the neighbour nearest to left + up - corner, with ties going to left, then up.
          // For 100, 50 and 60 the sum is 90, the distances are 10, 40 and 30, and left is taken.
          const int p = left + up - corner, pa = std::abs(p - left), pb = std::abs(p - up),
                    pc = std::abs(p - corner);
          predicted = pa <= pb && pa <= pc ? left : (pb <= pc ? up : corner);
          break;
        }
        default:
          ADD_FAILURE() << "filter " << int{filter};
          break;
      }
      // The sum wraps at 256, as the format wants: 200 + 100 gives 44.
      rows[y * stride + i] = static_cast<std::uint8_t>(v + predicted);
    }
  }
  for (std::size_t p = 0; p + 4 <= rows.size(); p += 4)
    image.rgba.push_back({rows[p], rows[p + 1], rows[p + 2], rows[p + 3]});
  return image;
}

TEST(FileIconTest, HoldsTheFiveSizesExplorerAsksFor) {
  const Bytes b = ReadAsset("file.ico");
  ASSERT_GE(b.size(), 6u);
  // An icon file starts with a reserved 0 and then type 1.
  EXPECT_EQ(U16(b, 0), 0u);
  EXPECT_EQ(U16(b, 2), 1u);
  std::vector<int> sizes;
  for (const Entry& e : Entries(b)) {
    sizes.push_back(e.size);
    EXPECT_EQ(e.bits, 32) << e.size;
  }
  EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 256}));
}

TEST(FileIconTest, EverySizeShowsTheRoundSkyWithTheWhiteNote) {
  for (const Entry& e : Entries(ReadAsset("file.ico"))) {
    // Vista and later read the 256-pixel image as PNG; the smaller ones are bitmaps, which
    // every shell reads.
    const bool png = e.data.size() > 4 && e.data[1] == 'P' && e.data[2] == 'N' && e.data[3] == 'G';
    // A bitmap starts with its header size, 40, so its second byte is 0 and cannot pass for the P.
    EXPECT_EQ(png, e.size == 256) << e.size;
    const Image image = png ? DecodePng(e.data) : DecodeBitmap(e.data, e.size);
    ASSERT_EQ(image.size, e.size);
    ASSERT_EQ(image.rgba.size(), static_cast<std::size_t>(e.size * e.size));
    const int n = e.size, last = n - 1;
    for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) {
      EXPECT_EQ(image.at(x, y)[3], 0) << n << ": corner " << x << "," << y;
    }
    // The middle of the disc is opaque; the note's head (design point 10, 22.5 of 32) white.
    EXPECT_EQ(image.at(n / 2, n / 4)[3], 255) << n;
    // 45/64 is 22.5/32 in whole numbers: size 16 looks at 5, 11 and size 256 at 80, 180.
    const auto& head = image.at(n * 10 / 32, n * 45 / 64);
    EXPECT_EQ(head[3], 255) << n;
    EXPECT_GT(head[0] + head[1] + head[2], 3 * 200) << n;
    // The sky above the note is a dusky blue.
    const auto& sky = image.at(n / 2 + n / 8, n / 8);
    EXPECT_GT(sky[2], sky[0]) << n;
  }
}

}  // namespace
}  // namespace sorane
