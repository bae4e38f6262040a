#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "assets/generator/sheet.h"
#include "tests/assets/edge_look.h"

namespace sorane {
namespace {

using art::Canvas;
using art::Colour;
using art::PaintSheet;
using art::Rect;
using art::Sheet;
using art::SheetSize;

// The windows' sizes in twips, rounded to pixels half away from zero as the player does.
int Pixels(int twips, int dpi) { return (2 * twips * dpi + 1440) / 2880; }
SheetSize SizeAt(int dpi) {
  return {Pixels(4350, dpi), Pixels(1800, dpi), Pixels(2535, dpi), Pixels(2670, dpi),
          Pixels(870, dpi)};
}

// Painting takes a while under the sanitizers; each scale is painted once for all the tests.
const Sheet& PaintedAt(int dpi) {
  static std::map<int, Sheet> cache;
  auto it = cache.find(dpi);
  if (it == cache.end()) it = cache.emplace(dpi, PaintSheet(dpi, SizeAt(dpi), 4)).first;
  return it->second;
}

double Luma(const Colour& c) { return (0.299 * c.r + 0.587 * c.g + 0.114 * c.b) / 257.0; }

struct Area {
  int x, y, width, height;  // within a picture
};

double MeanLuma(const Canvas& canvas, const Rect& picture, Area a) {
  double sum = 0;
  for (int y = a.y; y < a.y + a.height; ++y) {
    for (int x = a.x; x < a.x + a.width; ++x) {
      sum += Luma(canvas.at(picture.left + x, picture.top + y));
    }
  }
  return sum / (a.width * a.height);
}

double LumaDeviation(const Canvas& canvas, const Rect& picture, Area a) {
  const double mean = MeanLuma(canvas, picture, a);
  double sum = 0;
  for (int y = a.y; y < a.y + a.height; ++y) {
    for (int x = a.x; x < a.x + a.width; ++x) {
      const double d = Luma(canvas.at(picture.left + x, picture.top + y)) - mean;
      sum += d * d;
    }
  }
  return std::sqrt(sum / (a.width * a.height));
}

void ExpectSameRect(const Rect& actual, const Rect& expected) {
  EXPECT_EQ(actual.left, expected.left);
  EXPECT_EQ(actual.top, expected.top);
  EXPECT_EQ(actual.width, expected.width);
  EXPECT_EQ(actual.height, expected.height);
}

TEST(ScaledSheetTest, PicturesAreLaidOutForTheirPixelSizes) {
  struct Case {
    int dpi;
    SheetSize size;
    int sheet_width, sheet_height, options_top;
  };
  const Case cases[] = {
      {96, {290, 120, 169, 178, 58}, 459, 178, 120},
      {120, {363, 150, 211, 223, 73}, 574, 223, 150},
      {144, {435, 180, 254, 267, 87}, 689, 267, 180},
      {192, {580, 240, 338, 356, 116}, 918, 356, 240},
      // The main window and the options strip a pixel shorter together than the playlist
      // window: a row between them is spare.
      {105, {317, 131, 185, 195, 63}, 502, 195, 132},
      // A pixel taller: they share a row.
      {130, {393, 163, 229, 241, 79}, 622, 241, 162},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("dpi " + std::to_string(c.dpi));
    const SheetSize size = SizeAt(c.dpi);
    EXPECT_EQ(size.main_width, c.size.main_width);
    EXPECT_EQ(size.main_height, c.size.main_height);
    EXPECT_EQ(size.playlist_width, c.size.playlist_width);
    EXPECT_EQ(size.playlist_height, c.size.playlist_height);
    EXPECT_EQ(size.options_height, c.size.options_height);

    const art::SheetLayout layout = art::LayOutSheet(c.size);
    EXPECT_EQ(layout.width, c.sheet_width);
    EXPECT_EQ(layout.height, c.sheet_height);
    ExpectSameRect(layout.main, {0, 0, c.size.main_width, c.size.main_height});
    ExpectSameRect(layout.playlist,
                   {c.size.main_width, 0, c.size.playlist_width, c.size.playlist_height});
    ExpectSameRect(layout.options, {0, c.options_top, c.size.main_width, c.size.options_height});
  }
}

TEST(ScaledSheetTest, PaintedSheetHasTheLayoutsSizeAndPictures) {
  for (const int dpi : {105, 130, 192}) {
    SCOPED_TRACE("dpi " + std::to_string(dpi));
    const Sheet& sheet = PaintedAt(dpi);
    const art::SheetLayout layout = art::LayOutSheet(SizeAt(dpi));
    EXPECT_EQ(sheet.canvas.width(), layout.width);
    EXPECT_EQ(sheet.canvas.height(), layout.height);
    ExpectSameRect(sheet.main, layout.main);
    ExpectSameRect(sheet.playlist, layout.playlist);
    ExpectSameRect(sheet.options, layout.options);
  }
}

// At every scale each picture keeps its own outer edges: rims along the top and left,
// shadows along the right and bottom, and nothing along the joints where pictures meet.
TEST(ScaledSheetTest, EveryPictureKeepsItsRimsAndShadowsAtEveryScale) {
  using enum art_test::EdgeLook;
  enum Picture { kMain, kPlaylist, kOptions };
  struct Edge {
    const char* what;
    Picture picture;
    art_test::EdgeLook kind;
    // Strip along the edge in design pixels; negative x or y count from the far side.
    int x, y, width, height;
  };
  const Edge edges[] = {
      {"main window top", kMain, kLight, 0, 0, 290, 2},
      {"main window left", kMain, kLight, 0, 8, 2, 112},
      {"playlist window top", kPlaylist, kLight, 0, 0, 160, 2},
      {"options strip left", kOptions, kLight, 0, 0, 2, 50},
      {"playlist window right", kPlaylist, kDark, -2, 16, 2, 162},
      {"playlist window bottom", kPlaylist, kDark, 16, -2, 153, 2},
      {"options strip bottom", kOptions, kDark, 16, -2, 274, 2},
      {"main window right", kMain, kNone, -2, 8, 2, 112},
      {"main window bottom", kMain, kNone, 8, -2, 282, 2},
      {"playlist window left", kPlaylist, kNone, 0, 8, 2, 154},
      {"options strip top", kOptions, kNone, 8, 0, 282, 2},
  };
  for (const int dpi : {105, 130, 192}) {
    const Sheet& sheet = PaintedAt(dpi);
    const auto device = [dpi](int design) { return (design * dpi + 48) / 96; };
    for (const Edge& e : edges) {
      SCOPED_TRACE(std::string(e.what) + " at dpi " + std::to_string(dpi));
      const Rect& r = e.picture == kMain
                          ? sheet.main
                          : (e.picture == kPlaylist ? sheet.playlist : sheet.options);
      const int width = device(e.width), height = device(e.height);
      const int x = e.x < 0 ? r.width - width : device(e.x);
      const int y = e.y < 0 ? r.height - height : device(e.y);
      // Rounded separately, a strip may reach a pixel past its picture.
      const Area strip = {x, y, std::min(width, r.width - x), std::min(height, r.height - y)};
      const int inset = device(12);
      const double inside =
          MeanLuma(sheet.canvas, r, {inset, inset, r.width - 2 * inset, r.height - 2 * inset});
      const double edge = MeanLuma(sheet.canvas, r, strip);
      art_test::ExpectEdgeLooks(e.kind, edge, inside);
    }
  }
}

// The quiet bands follow the lines, which the windows draw at their design places scaled.
TEST(ScaledSheetTest, BandsUnderTheLinesAreQuietAtEveryScale) {
  struct Band {
    const char* what;
    bool in_options;
    Area design;  // at 96 dpi
  };
  const Band bands[] = {
      {"main window, vertical lines", false, {270, 12, 13, 88}},
      {"options strip, vertical lines", true, {270, 0, 13, 50}},
      {"main window, horizontal lines", false, {12, 102, 256, 13}},
  };
  for (const int dpi : {130, 192}) {
    const Sheet& sheet = PaintedAt(dpi);
    const auto device = [dpi](int design) { return (design * dpi + 48) / 96; };
    const auto scaled = [&](Area a) {
      return Area{device(a.x), device(a.y), device(a.width), device(a.height)};
    };
    const double texture = LumaDeviation(sheet.canvas, sheet.main, scaled({20, 12, 230, 84}));
    for (const Band& b : bands) {
      SCOPED_TRACE(std::string(b.what) + " at dpi " + std::to_string(dpi));
      EXPECT_LT(
          LumaDeviation(sheet.canvas, b.in_options ? sheet.options : sheet.main, scaled(b.design)),
          0.6 * texture);
    }
  }
}

// At 192 dpi each picture is the 96-dpi design drawn anew with twice the detail: averaged
// over 2 x 2 pixels it is the 96-dpi picture again, give or take the finer grain, yet it is
// no enlargement of that picture.
TEST(ScaledSheetTest, DoubleScaleKeepsTheDesignWithFinerDetail) {
  const Sheet& design = PaintedAt(96);
  const Sheet& fine = PaintedAt(192);
  const struct {
    const char* name;
    Rect Sheet::*picture;
  } pictures[] = {
      {"main", &Sheet::main}, {"playlist", &Sheet::playlist}, {"options", &Sheet::options}};
  for (const auto& p : pictures) {
    SCOPED_TRACE(p.name);
    const Rect& small = design.*p.picture;
    const Rect& large = fine.*p.picture;
    ASSERT_EQ(large.width, 2 * small.width);
    ASSERT_EQ(large.height, 2 * small.height);
    double design_sum = 0, averaged_sum = 0, averaged_off = 0, enlarged_off = 0;
    for (int y = 0; y < small.height; ++y) {
      for (int x = 0; x < small.width; ++x) {
        const double original = Luma(design.canvas.at(small.left + x, small.top + y));
        double block = 0;
        for (int dy = 0; dy < 2; ++dy) {
          for (int dx = 0; dx < 2; ++dx) {
            const double v = Luma(fine.canvas.at(large.left + 2 * x + dx, large.top + 2 * y + dy));
            block += v / 4;
            enlarged_off += std::abs(v - original) / 4;
          }
        }
        design_sum += original;
        averaged_sum += block;
        averaged_off += std::abs(block - original);
      }
    }
    const double pixels = static_cast<double>(small.width) * small.height;
    // Measured: means within 0.3, off by 2.8 to 3.2 on average; unrelated places of the
    // texture are 16 apart, neighbouring pixels 10.
    EXPECT_NEAR(averaged_sum / pixels, design_sum / pixels, 1.5);
    EXPECT_LT(averaged_off / pixels, 5.0);
    // Measured 4.3 to 5.0; a stretched 96-dpi picture would be 0.
    EXPECT_GT(enlarged_off / pixels, 2.5);
  }
}

// Bands of rows on threads give each pixel the same layers in the same order.
TEST(ScaledSheetTest, ThreadsPaintTheSamePixelsAsOne) {
  constexpr int kDpi = 130;  // a scale that is no whole multiple: every rounding is at work
  const Sheet alone = PaintSheet(kDpi, SizeAt(kDpi), 1);
  for (const int threads : {0, 2, 3, 8, alone.canvas.height() + 5}) {
    SCOPED_TRACE(std::to_string(threads) + " threads");
    const Sheet banded = PaintSheet(kDpi, SizeAt(kDpi), threads);
    ASSERT_EQ(banded.canvas.width(), alone.canvas.width());
    ASSERT_EQ(banded.canvas.height(), alone.canvas.height());
    int differing = 0;
    for (int y = 0; y < alone.canvas.height(); ++y) {
      for (int x = 0; x < alone.canvas.width(); ++x) {
        const Colour& a = alone.canvas.at(x, y);
        const Colour& b = banded.canvas.at(x, y);
        if (a.r != b.r || a.g != b.g || a.b != b.b) ++differing;
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
}  // namespace sorane
