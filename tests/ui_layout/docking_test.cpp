#include <gtest/gtest.h>

#include "ui/layout/geometry.h"

namespace sorane {
namespace {

struct DockCase {
  TwipsPoint main;
  TwipsPoint playlist;
  TwipsPoint options;
};

TEST(Docking, AttachedWindowsHangOnTheRightAndBottomEdges) {
  // The playlist is 4350 twips to the right at the same top, the options 1800 below at the same
  // left.
  const DockCase cases[] = {
      {{0, 0}, {4350, 0}, {0, 1800}},
      {{1500, 750}, {5850, 750}, {1500, 2550}},
      {{-150, -45}, {4200, -45}, {-150, 1755}},  // dragged past the top left of the screen
      // Single precision: a far-away main window still docks on the exact float sums.
      {{16777216.0f, 0}, {16777216.0f + 4350.0f, 0}, {16777216.0f, 1800}},
  };
  for (const DockCase& c : cases) {
    const TwipsPoint playlist = DockedPlaylistPosition(c.main);
    const TwipsPoint options = DockedOptionsPosition(c.main);
    EXPECT_EQ(playlist.left, c.playlist.left);
    EXPECT_EQ(playlist.top, c.playlist.top);
    EXPECT_EQ(options.left, c.options.left);
    EXPECT_EQ(options.top, c.options.top);
  }
}

TEST(Geometry, TwipsMapToWholePixelsAtFifteenPerPixel) {
  const struct {
    float twips;
    int pixels;
  } cases[] = {{0, 0},      {15, 1}, {4350, 290}, {1800, 120}, {670, 45},
               {-150, -10}, {-7, 0}, {-8, -1},    {22, 1},     {23, 2}};
  // Rounding goes to the nearest pixel: 22/15 is 1.47 and gives 1, 23/15 is 1.53 and gives 2, and
  // -8/15 is -0.53 and gives -1.
  for (const auto& c : cases) EXPECT_EQ(TwipsToPixels(c.twips), c.pixels) << c.twips;
  EXPECT_EQ(PixelsToTwips(-10), -150.0f);
  // Each field is rounded by itself: 670/15 is 44.67 and gives 45, 170/15 is 11.33 and gives 11.
  const PixelRect label5 = ToPixels({240, 670, 2625, 170});
  EXPECT_EQ(label5.left, 16);
  EXPECT_EQ(label5.top, 45);
  EXPECT_EQ(label5.width, 175);
  EXPECT_EQ(label5.height, 11);
}

}  // namespace
}  // namespace sorane

namespace sorane {
namespace {

TEST(Geometry, EveryScaleHasItsOwnWholePixels) {
  const struct {
    int dpi;
    PixelRect main, playlist, options;
  } cases[] = {
      {96, {0, 0, 290, 120}, {0, 0, 169, 178}, {0, 0, 290, 58}},
      {120, {0, 0, 363, 150}, {0, 0, 211, 223}, {0, 0, 363, 73}},  // 12 twips a pixel
      {144, {0, 0, 435, 180}, {0, 0, 254, 267}, {0, 0, 435, 87}},  // 10
      {168, {0, 0, 508, 210}, {0, 0, 296, 312}, {0, 0, 508, 102}},
      {192, {0, 0, 580, 240}, {0, 0, 338, 356}, {0, 0, 580, 116}},  // 7.5
      {288, {0, 0, 870, 360}, {0, 0, 507, 534}, {0, 0, 870, 174}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TwipsToPixels(kMainWidth, c.dpi), c.main.width) << c.dpi;
    EXPECT_EQ(TwipsToPixels(kMainHeight, c.dpi), c.main.height) << c.dpi;
    EXPECT_EQ(TwipsToPixels(kPlaylistWidth, c.dpi), c.playlist.width) << c.dpi;
    EXPECT_EQ(TwipsToPixels(kPlaylistHeight, c.dpi), c.playlist.height) << c.dpi;
    EXPECT_EQ(TwipsToPixels(kOptionsWidth, c.dpi), c.options.width) << c.dpi;
    EXPECT_EQ(TwipsToPixels(kOptionsHeight, c.dpi), c.options.height) << c.dpi;
    // Docked on the screen, the edges meet whatever the rounding.
    const PixelPoint main{-37, 11};
    const PixelPoint playlist = DockedPlaylistPixels(main, c.dpi);
    const PixelPoint options = DockedOptionsPixels(main, c.dpi);
    EXPECT_EQ(playlist.x, main.x + c.main.width) << c.dpi;
    EXPECT_EQ(playlist.y, main.y) << c.dpi;
    EXPECT_EQ(options.x, main.x) << c.dpi;
    EXPECT_EQ(options.y, main.y + c.main.height) << c.dpi;
  }
}

TEST(Geometry, PlacesInTheSettingsAreTwipsAtTheSystemScale) {
  // At 144 dpi a pixel is 10 twips: (150, 60) is kept as 1500, 600; read back at 96 dpi the
  // same twips are (100, 40).
  EXPECT_EQ(PixelsToTwips(150, 144), 1500.0f);
  EXPECT_EQ(PixelsToTwips(60, 144), 600.0f);
  EXPECT_EQ(TwipsToPixels(1500, 144), 150);
  EXPECT_EQ(TwipsToPixels(1500, 96), 100);
  EXPECT_EQ(TwipsToPixels(600, 96), 40);
  EXPECT_EQ(PixelsToTwips(-3, 192), -22.5f);  // 7.5 twips a pixel
  EXPECT_EQ(TwipsToPixels(-22.5f, 192), -3);
}

TEST(Geometry, LinesAndIconsGrowWithTheScale) {
  const struct {
    int dpi, line, icon;
  } cases[] = {{96, 3, 32}, {120, 4, 40}, {144, 5, 48}, {192, 6, 64}, {288, 9, 96}};
  for (const auto& c : cases) {
    EXPECT_EQ(ScaledPixels(3, c.dpi), c.line) << c.dpi;
    EXPECT_EQ(ScaledPixels(32, c.dpi), c.icon) << c.dpi;
  }
}

}  // namespace
}  // namespace sorane
