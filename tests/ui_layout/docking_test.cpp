/*
 * Checks the pure layout arithmetic: where the two attached windows sit relative to the main
 * window, and how twips become pixels and back. The functions take values and return values, so no
 * window is needed.
 */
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
