#include <gtest/gtest.h>

#include <set>

#include "tests/assets/picture_file.h"

namespace sorane {
namespace {

using art_test::ReadAsset;
using art_test::U16;
using art_test::U32;

constexpr std::size_t kImage = 22;               // after ICONDIR and one entry
constexpr std::size_t kPaletteAt = kImage + 40;  // after BITMAPINFOHEADER
constexpr std::size_t kColoursAt = kPaletteAt + 16 * 4;
constexpr std::size_t kMaskAt = kColoursAt + 32 * 16;  // 4 bits a pixel
constexpr std::size_t kSize = kMaskAt + 32 * 4;        // 1 bit a pixel

// Both bitmaps of an icon are stored bottom-up.
int ColourIndex(const art_test::Bytes& b, int x, int y) {
  const std::uint8_t pair =
      b[kColoursAt + static_cast<std::size_t>(31 - y) * 16 + static_cast<std::size_t>(x / 2)];
  return x % 2 == 0 ? pair >> 4 : pair & 0x0F;
}

bool Transparent(const art_test::Bytes& b, int x, int y) {
  return (b[kMaskAt + static_cast<std::size_t>(31 - y) * 4 + static_cast<std::size_t>(x / 8)] >>
          (7 - x % 8)) &
         1;
}

TEST(IconFileTest, HoldsOne32By32ImageIn16ColoursWithAMask) {
  const art_test::Bytes b = ReadAsset("sorane.ico");
  ASSERT_EQ(b.size(), kSize);
  EXPECT_EQ(U16(b, 0), 0u);
  EXPECT_EQ(U16(b, 2), 1u);  // icon
  EXPECT_EQ(U16(b, 4), 1u);  // one image
  EXPECT_EQ(b[6], 32);
  EXPECT_EQ(b[7], 32);
  EXPECT_EQ(b[8], 16);
  EXPECT_EQ(U16(b, 10), 1u);
  EXPECT_EQ(U16(b, 12), 4u);
  EXPECT_EQ(U32(b, 14), kSize - kImage);
  EXPECT_EQ(U32(b, 18), kImage);
  EXPECT_EQ(U32(b, kImage), 40u);
  EXPECT_EQ(U32(b, kImage + 4), 32u);
  EXPECT_EQ(U32(b, kImage + 8), 64u);  // colour and mask bitmaps together
  EXPECT_EQ(U16(b, kImage + 12), 1u);
  EXPECT_EQ(U16(b, kImage + 14), 4u);
  EXPECT_EQ(U32(b, kImage + 16), 0u);
}

TEST(IconFileTest, RoundImageIsOpaqueInsideAndClearOutside) {
  const art_test::Bytes b = ReadAsset("sorane.ico");
  ASSERT_EQ(b.size(), kSize);
  EXPECT_EQ(U32(b, kPaletteAt) & 0xFFFFFFu, 0u);  // colour 0 is black
  int opaque = 0;
  std::set<int> colours;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      if (Transparent(b, x, y)) {
        // A clear pixel must leave the screen as it is: black in the colour bitmap.
        EXPECT_EQ(ColourIndex(b, x, y), 0) << x << "," << y;
      } else {
        ++opaque;
        colours.insert(ColourIndex(b, x, y));
      }
    }
  }
  for (const auto& [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}}) {
    EXPECT_TRUE(Transparent(b, x, y)) << "corner " << x << "," << y;
  }
  for (int i = 4; i < 28; ++i) EXPECT_FALSE(Transparent(b, 16, i)) << "centre column " << i;
  EXPECT_GT(opaque, 600);  // a disc of radius 15 covers about 707 pixels
  EXPECT_LT(opaque, 800);
  EXPECT_GE(colours.size(), 8u);
}

}  // namespace
}  // namespace sorane
