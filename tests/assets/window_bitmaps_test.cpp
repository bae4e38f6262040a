#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "tests/assets/picture_file.h"
#include "tests/assets/edge_look.h"

namespace sorane {
namespace {

using art_test::DecodeBmp24;
using art_test::Picture;
using art_test::ReadAsset;
using art_test::U16;
using art_test::U32;

// Decodes a picture on first use and keeps it for the later tests. The returned reference stays
// valid while others are added, because a std::map does not move its elements; the joint test
// holds two at once. A failed decode is cached too, as a picture of width 0.
const Picture& Load(const std::string& name) {
  static std::map<std::string, Picture> cache;
  auto it = cache.find(name);
  if (it == cache.end()) it = cache.emplace(name, DecodeBmp24(ReadAsset(name))).first;
  return it->second;
}

// The far edges are excluded: x 288 with width 2 covers columns 288 and 289. Areas must lie inside
// the picture and must not be empty, since the averages divide by the pixel count.
struct Area {
  int x, y, width, height;
};

double MeanLuma(const Picture& p, Area a) {
  double sum = 0;
  for (int y = a.y; y < a.y + a.height; ++y)
    for (int x = a.x; x < a.x + a.width; ++x) sum += p.Luma(x, y);
  return sum / (a.width * a.height);
}

// Standard deviation of brightness over the whole area, found in two passes: the mean first, then
// the squared distances from it. A flat area gives 0, whatever its brightness.
double LumaDeviation(const Picture& p, Area a) {
  const double mean = MeanLuma(p, a);
  double sum = 0;
  for (int y = a.y; y < a.y + a.height; ++y)
    for (int x = a.x; x < a.x + a.width; ++x) sum += (p.Luma(x, y) - mean) * (p.Luma(x, y) - mean);
  return std::sqrt(sum / (a.width * a.height));
}

TEST(WindowBitmapTest, HeadersDescribeUncompressedBottomUp24BitPictures) {
  struct Case {
    const char* name;
    std::uint32_t width, height;
  };
  const Case cases[] = {
      {"main.bmp", 290, 120}, {"playlist.bmp", 169, 178}, {"options.bmp", 290, 58}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const art_test::Bytes b = ReadAsset(c.name);
    const std::uint32_t stride = (c.width * 3 + 3) / 4 * 4;
    ASSERT_GE(b.size(), 54u);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(U32(b, 2), b.size());
    EXPECT_EQ(b.size(), 54 + stride * c.height);
    EXPECT_EQ(U32(b, 10), 54u);  // pixels right after the headers, no palette
    EXPECT_EQ(U32(b, 14), 40u);  // BITMAPINFOHEADER
    EXPECT_EQ(U32(b, 18), c.width);
    EXPECT_EQ(U32(b, 22), c.height);  // positive: bottom-up
    EXPECT_EQ(U16(b, 26), 1u);
    EXPECT_EQ(U16(b, 28), 24u);
    EXPECT_EQ(U32(b, 30), 0u);  // BI_RGB
    EXPECT_EQ(U32(b, 34), stride * c.height);
  }
}

// Pixels of one column (vertical joint) or row (horizontal joint), counted from the joint.
std::vector<std::array<int, 3>> Strip(const Picture& p, bool vertical, bool from_far_side, int k,
                                      int start, int length) {
  std::vector<std::array<int, 3>> strip;
  for (int i = start; i < start + length; ++i) {
    if (vertical) {
      // k counts away from the joint on either side, so k = 0 is the outermost column of both
      // pictures; with width 290 the far side gives column 289.
      strip.push_back(p.at(from_far_side ? p.width - 1 - k : k, i));
    } else {
      strip.push_back(p.at(i, from_far_side ? p.height - 1 - k : k));
    }
  }
  return strip;
}

// Mean difference per colour channel. The strips must be non-empty and b at least as long as a; a
// gap of 3 in just one channel of each pixel counts as 1.
double MeanAbsDifference(const std::vector<std::array<int, 3>>& a,
                         const std::vector<std::array<int, 3>>& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (int c = 0; c < 3; ++c) sum += std::abs(a[i][c] - b[i][c]);
  return sum / (3.0 * static_cast<double>(a.size()));
}

TEST(WindowBitmapTest, TextureRunsOnAcrossEveryJoint) {
  struct Joint {
    const char* before;  // the picture whose right or bottom edge is at the joint
    const char* after;   // the picture that continues it
    bool vertical;
    int before_start, after_start, length;
  };
  const Joint joints[] = {
      {"main.bmp", "playlist.bmp", true, 0, 0, 120},      // main window | playlist window
      {"main.bmp", "options.bmp", false, 0, 0, 290},      // main window over options strip
      {"options.bmp", "playlist.bmp", true, 0, 120, 58},  // options strip | playlist window
  };
  constexpr int kDepth = 32;  // strips on each side that give the texture's own variation
  for (const auto& j : joints) {
    SCOPED_TRACE(std::string(j.before) + " / " + j.after);
    const Picture& a = Load(j.before);
    const Picture& b = Load(j.after);
    ASSERT_GT(a.width, 0);
    ASSERT_GT(b.width, 0);
    const auto before = [&](int k) {
      return Strip(a, j.vertical, true, k, j.before_start, j.length);
    };
    const auto after = [&](int k) {
      return Strip(b, j.vertical, false, k, j.after_start, j.length);
    };

    double within = 0;
    for (int k = 0; k < kDepth; ++k) {
      within +=
          MeanAbsDifference(before(k), before(k + 1)) + MeanAbsDifference(after(k), after(k + 1));
    }
    within /= 2 * kDepth;
    double unrelated = 0;
    for (int k = 30; k < 50; ++k) unrelated += MeanAbsDifference(before(0), after(k));
    unrelated /= 20;

    const double across = MeanAbsDifference(before(0), after(0));
    // Neighbouring strips differ as little across the joint as inside the pictures; the
    // quiet bands under the lines lie close to two of the joints, so a strip's difference
    // ranges widely around the mean.
    EXPECT_LT(across, 1.5 * within) << "neighbouring strips inside differ by " << within;
    // And the measure does tell texture that does not continue apart.
    EXPECT_GT(unrelated, 1.5 * within);

    double tone_before = 0, tone_after = 0;
    for (int k = 0; k < 8; ++k) {
      for (const auto& p : before(k)) tone_before += 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
      for (const auto& p : after(k)) tone_after += 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
    }
    EXPECT_NEAR(tone_before / (8 * j.length), tone_after / (8 * j.length), 10.0);
  }
}

TEST(WindowBitmapTest, OuterEdgesAreLightRimsOrDarkShadowsAndJointsHaveNone) {
  using enum art_test::EdgeLook;
  struct Edge {
    const char* what;
    const char* name;
    Area area;
    art_test::EdgeLook kind;
  };
  const Edge edges[] = {
      {"main window top", "main.bmp", {0, 0, 290, 2}, kLight},
      {"main window left", "main.bmp", {0, 8, 2, 112}, kLight},
      {"playlist window top", "playlist.bmp", {0, 0, 160, 2}, kLight},
      {"options strip left", "options.bmp", {0, 0, 2, 50}, kLight},
      {"playlist window right", "playlist.bmp", {167, 16, 2, 162}, kDark},
      {"options strip bottom", "options.bmp", {16, 56, 274, 2}, kDark},
      {"main window right", "main.bmp", {288, 8, 2, 112}, kNone},
      {"main window bottom", "main.bmp", {8, 118, 282, 2}, kNone},
      {"playlist window left", "playlist.bmp", {0, 8, 2, 160}, kNone},
      {"options strip top", "options.bmp", {8, 0, 282, 2}, kNone},
  };
  for (const auto& e : edges) {
    SCOPED_TRACE(e.what);
    const Picture& p = Load(e.name);
    ASSERT_GT(p.width, 0);
    const double inside = MeanLuma(p, {12, 12, p.width - 24, p.height - 24});
    const double edge = MeanLuma(p, e.area);
    art_test::ExpectEdgeLooks(e.kind, edge, inside);
  }
}

TEST(WindowBitmapTest, BandsUnderTheWindowsLinesAreQuiet) {
  struct Band {
    const char* what;
    const char* name;
    Area area;
  };
  // The lines stand at x 272 and 280 and at y 104 and 112, 3 pixels wide.
  const Band bands[] = {
      {"main window, vertical lines", "main.bmp", {270, 12, 13, 88}},
      {"options strip, vertical lines", "options.bmp", {270, 0, 13, 50}},
      {"main window, horizontal lines", "main.bmp", {12, 102, 256, 13}},
      {"playlist window, horizontal lines", "playlist.bmp", {0, 102, 16, 13}},
  };
  const double texture = LumaDeviation(Load("main.bmp"), {20, 12, 230, 84});
  for (const auto& b : bands) {
    SCOPED_TRACE(b.what);
    EXPECT_LT(LumaDeviation(Load(b.name), b.area), 0.6 * texture);
  }
}

}  // namespace
}  // namespace sorane
