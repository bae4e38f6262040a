#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "assets/generator/dib.h"
#include "assets/generator/sheet.h"
#include "tests/assets/picture_file.h"

namespace sorane {
namespace {

using art::Canvas;
using art::Colour;
using art::Rect;

TEST(DibTest, RowsAreThreeBytesAPixelPaddedToFour) {
  struct Case {
    int width;
    std::size_t stride;
  };
  const Case cases[] = {{1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}, {290, 872}, {169, 508}};
  for (const Case& c : cases) {
    SCOPED_TRACE("width " + std::to_string(c.width));
    EXPECT_EQ(art::Dib24Stride(c.width), c.stride);
    EXPECT_EQ(art::Dib24Size(c.width, 7), 7 * c.stride);
  }
}

// Every pixel a different colour, so that any pixel taken from the wrong place shows.
Canvas Numbered(int width, int height) {
  Canvas canvas(width, height, Colour{0, 0, 0});
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      canvas.Set(x, y, art::Rgb8(x * 10 + 1, y * 10 + 2, x + y * 16 + 3));
    }
  }
  return canvas;
}

TEST(DibTest, PixelsOfTheAreaComeTopRowFirstAsBlueGreenRed) {
  const Canvas canvas = Numbered(9, 6);
  const Rect area = {2, 1, 5, 4};  // 15 bytes of pixels and 1 of padding a row
  const std::vector<std::uint8_t> bits = art::ToDib24(canvas, area);
  ASSERT_EQ(bits.size(), 16u * 4u);
  for (int row = 0; row < area.height; ++row) {
    for (int col = 0; col < area.width; ++col) {
      SCOPED_TRACE("row " + std::to_string(row) + " column " + std::to_string(col));
      const int x = area.left + col, y = area.top + row;
      const std::size_t at = 16 * static_cast<std::size_t>(row) + 3 * static_cast<std::size_t>(col);
      EXPECT_EQ(bits[at], x + y * 16 + 3);  // blue
      EXPECT_EQ(bits[at + 1], y * 10 + 2);  // green
      EXPECT_EQ(bits[at + 2], x * 10 + 1);  // red
    }
    EXPECT_EQ(bits[16 * static_cast<std::size_t>(row) + 15], 0) << "padding of row " << row;
  }
}

TEST(DibTest, ChannelsRoundToTheNearestEightBitValue) {
  // 257 is odd, so no channel lies halfway between two 8-bit values.
  for (std::int32_t v = 0; v <= 65535; ++v) {
    ASSERT_EQ(art::To8Bit(v), std::lround(v / 257.0)) << v;
  }
  EXPECT_EQ(art::To8Bit(-300), 0);
  EXPECT_EQ(art::To8Bit(70000), 255);
}

TEST(DibTest, CopyFillsTheCallersBitsOnlyWhenTheyHoldThePicture) {
  const Canvas canvas = Numbered(4, 3);
  const Rect area = {0, 0, 4, 3};
  const std::vector<std::uint8_t> expected = art::ToDib24(canvas, area);

  std::vector<std::uint8_t> exact(art::Dib24Size(4, 3), 0xAB);
  EXPECT_TRUE(art::CopyToDib24(canvas, area, exact));
  EXPECT_EQ(exact, expected);

  std::vector<std::uint8_t> short_by_one(art::Dib24Size(4, 3) - 1, 0xAB);
  EXPECT_FALSE(art::CopyToDib24(canvas, area, short_by_one));
  EXPECT_EQ(short_by_one, std::vector<std::uint8_t>(short_by_one.size(), 0xAB));
}

// The committed pictures are bottom-up bitmaps of the 96-dpi sheet: their rows, read from
// the end of the file, are the top-down rows the program puts in its bitmaps.
TEST(DibTest, CommittedPicturesHoldTheSameRowsBottomUp) {
  const art::Sheet sheet = art::PaintSheet(art::kDesignDpi, art::kDesignSheetSize);
  const struct {
    const char* name;
    Rect area;
  } pictures[] = {
      {"main.bmp", sheet.main}, {"playlist.bmp", sheet.playlist}, {"options.bmp", sheet.options}};
  for (const auto& p : pictures) {
    SCOPED_TRACE(p.name);
    const art_test::Bytes file = art_test::ReadAsset(p.name);
    const std::vector<std::uint8_t> top_down = art::ToDib24(sheet.canvas, p.area);
    const std::size_t stride = art::Dib24Stride(p.area.width);
    ASSERT_EQ(file.size(), 54 + top_down.size());
    for (int row = 0; row < p.area.height; ++row) {
      const auto from_file =
          file.begin() + static_cast<std::ptrdiff_t>(
                             54 + stride * static_cast<std::size_t>(p.area.height - 1 - row));
      const auto ours =
          top_down.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(row));
      ASSERT_TRUE(std::equal(ours, ours + static_cast<std::ptrdiff_t>(stride), from_file))
          << "row " << row;
    }
  }
}

}  // namespace
}  // namespace sorane
