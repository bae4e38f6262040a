#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

#include "ui/layout/screen_placement.h"

namespace sorane {
namespace {

// A 1024 x 768 screen whose taskbar takes the bottom 30 pixels, and a second monitor to its
// right, 1280 x 1024, taller and lower.
const PixelRect kPrimary{0, 0, 1024, 738};
const PixelRect kSecond{1024, 100, 1280, 1024};

struct PlaceCase {
  const char* what;
  PixelRect window;
  std::vector<PixelRect> areas;
  std::optional<PixelPoint> expected;
};

TEST(ReachablePlace, LeavesAWindowWithAPieceOnScreenAndBringsBackTheRest) {
  const PlaceCase cases[] = {
      {"wholly on screen", {100, 40, 290, 120}, {kPrimary}, std::nullopt},
      {"100 pixels inside the right edge stays", {924, 40, 290, 120}, {kPrimary}, std::nullopt},
      {"exactly 32 pixels inside stays", {992, 40, 290, 120}, {kPrimary}, std::nullopt},
      {"31 pixels inside the right edge comes in",
       {993, 40, 290, 120},
       {kPrimary},
       PixelPoint{734, 40}},
      {"12 pixels inside the right edge", {1012, 40, 290, 120}, {kPrimary}, PixelPoint{734, 40}},
      {"12 pixels above the taskbar, wide enough",
       {100, 726, 290, 120},
       {kPrimary},
       PixelPoint{100, 618}},
      {"far outside at 30000,30000 twips",
       {2000, 2000, 290, 120},
       {kPrimary},
       PixelPoint{734, 618}},
      {"far outside at -30000,-30000 twips",
       {-2000, -2000, 290, 120},
       {kPrimary},
       PixelPoint{0, 0}},
      {"a corner piece of 32 x 32 is enough", {-258, -88, 290, 120}, {kPrimary}, std::nullopt},
      {"a 31-pixel-high strip is not", {-258, -89, 290, 120}, {kPrimary}, PixelPoint{0, 0}},
      {"on the second monitor stays", {1500, 500, 290, 120}, {kPrimary, kSecond}, std::nullopt},
      {"below the first, nearer the second: onto the second",
       {1100, 1200, 290, 120},
       {kPrimary, kSecond},
       PixelPoint{1100, 1004}},
      {"its monitor unplugged: onto the one left",
       {1500, 500, 290, 120},
       {kPrimary},
       PixelPoint{734, 500}},
      {"pieces on two monitors that each fall short",
       {1000, 80, 48, 40},
       {kPrimary, kSecond},
       PixelPoint{976, 80}},
      {"larger than the work area: its top left corner in",
       {2000, 2000, 1200, 900},
       {kPrimary},
       PixelPoint{0, 0}},
      {"the far ends of the settings' range",
       {INT_MIN / 2, INT_MAX / 2, 290, 120},
       {kPrimary},
       PixelPoint{0, 618}},
      {"no monitor known: left alone", {2000, 2000, 290, 120}, {}, std::nullopt},
  };
  for (const PlaceCase& c : cases) {
    const std::optional<PixelPoint> got = ReachablePlace(c.window, c.areas, 32);
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.what;
    if (got) {
      EXPECT_EQ(got->x, c.expected->x) << c.what;
      EXPECT_EQ(got->y, c.expected->y) << c.what;
    }
  }
}

TEST(ReachablePlace, ThePieceGrowsWithTheScale) {
  // At 200 % the piece is 64 pixels: 40 pixels inside no longer count.
  const PixelRect window{984, 40, 580, 240};
  EXPECT_FALSE(ReachablePlace(window, {kPrimary}, 32).has_value());
  const auto moved = ReachablePlace(window, {kPrimary}, ScaledPixels(kReachablePieceAt96, 192));
  ASSERT_TRUE(moved.has_value());
  EXPECT_EQ(moved->x, 1024 - 580);
  EXPECT_EQ(moved->y, 40);
}

}  // namespace
}  // namespace sorane
