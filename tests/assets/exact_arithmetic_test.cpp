// The painting replaces divisions and 64-bit products in its inner loops with cheaper
// arithmetic that must give the very same numbers, or the committed pictures would change;
// each is checked here against the plain formula over the whole range it is used for.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>

#include "assets/generator/crayon.h"
#include "assets/generator/fixed.h"
#include "assets/generator/scale.h"
#include "assets/generator/stroke.h"

namespace sorane {
namespace {

using art::kOne;

TEST(ExactArithmeticTest, SmoothStepIsThePolynomialIn64Bits) {
  for (std::int64_t t = -300; t <= kOne + 300; ++t) {
    const std::int64_t c = t < 0 ? 0 : (t > kOne ? kOne : t);
    const std::int64_t t2 = (c * c) >> 16;
    ASSERT_EQ(art::SmoothStep(t), (t2 * (3 * kOne - 2 * c)) >> 16) << t;
  }
}

TEST(ExactArithmeticTest, CrayonToneInterpolatesBetweenItsKeysByDivision) {
  const auto& keys = art::crayon::kToneKeys;
  for (std::int32_t tone = 0; tone <= kOne; ++tone) {
    std::size_t i = 1;
    while (tone > keys[i].tone) ++i;
    const std::int64_t t =
        (std::int64_t{tone - keys[i - 1].tone} << 16) / (keys[i].tone - keys[i - 1].tone);
    const auto lerp = [t](std::int32_t a, std::int32_t b) {
      return a + static_cast<std::int32_t>(((std::int64_t{b} - a) * t) >> 16);
    };
    const art::Colour c = art::CrayonTone(tone);
    ASSERT_EQ(c.r, lerp(keys[i - 1].colour.r, keys[i].colour.r)) << tone;
    ASSERT_EQ(c.g, lerp(keys[i - 1].colour.g, keys[i].colour.g)) << tone;
    ASSERT_EQ(c.b, lerp(keys[i - 1].colour.b, keys[i].colour.b)) << tone;
  }
}

TEST(ExactArithmeticTest, StrokePositionByReciprocalIsTheQuotient) {
  const art::PixelGrid grid(art::Scale(art::kDesignDpi), 8, 8);
  // The shortest and longest strokes allowed, the hatching's range, and powers of two with
  // their neighbours, where a reciprocal rounds most unevenly.
  for (const std::int32_t length : {1, 2, 3, 255, 2048, 4095, 4096, 4097, 6000, 7680, 16383}) {
    SCOPED_TRACE("length " + std::to_string(length));
    art::Stroke s{};
    s.dx = 1 << 14;
    s.length = length;
    s.half_width = 200;
    const art::PlacedStroke placed = art::PlaceStroke(s, grid);
    for (std::int32_t along = 0; along <= length; ++along) {
      const auto t =
          static_cast<std::int64_t>((static_cast<std::uint64_t>(along) * placed.per_length) >> 28);
      ASSERT_EQ(t, (std::int64_t{along} << 16) / length) << along;
    }
  }
}

TEST(ExactArithmeticTest, ToDeviceRoundsDownAsAFloorDivision) {
  for (const int dpi : {art::kMinDpi, 96, 120, 130, 144, 192, 288, art::kMaxDpi}) {
    SCOPED_TRACE("dpi " + std::to_string(dpi));
    const art::Scale scale(dpi);
    const auto check = [&](std::int32_t design) {
      ASSERT_EQ(scale.ToDevice(design), art::FloorDiv(std::int64_t{design} * dpi, 96)) << design;
    };
    for (std::int32_t design = -(1 << 20); design <= (1 << 20); design += 97) check(design);
    for (std::int32_t design = -400; design <= 400; ++design) check(design);
    check(1 << 20);
  }
}

TEST(ExactArithmeticTest, DesignScaleConvertsNothing) {
  const art::Scale scale(art::kDesignDpi);
  for (int pixel = 0; pixel < 2000; ++pixel) {
    ASSERT_EQ(scale.Centre(pixel), pixel * art::kPixel + art::kPixel / 2);
    ASSERT_EQ(scale.Corner(pixel), pixel * art::kPixel);
    ASSERT_EQ(scale.ToDevice(pixel * 37 - 9000), pixel * 37 - 9000);
  }
  EXPECT_EQ(scale.DesignPixels(459), 459);
}

}  // namespace
}  // namespace sorane
