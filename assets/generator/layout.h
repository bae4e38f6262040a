#pragma once
// Where the three window pictures lie on the one sheet they are cut from, and where the
// windows draw their lines over them, in pixels at 96 dpi: the design, which other display
// scales draw larger (sheet.h).
//
//   +-----------+------+
//   |  form1    |      |
//   | 290 x 120 |form2 |
//   +-----------+169 x |
//   |  form3    | 178  |
//   | 290 x 58  |      |
//   +-----------+------+
#include <cstdint>

namespace sorane::art {

// The scale of the design; a display of another dpi draws it dpi / kDesignDpi times as
// large. Beyond the least and the greatest the pictures would be a few pixels or tens of
// millions, and the painting's arithmetic stays within 32 bits up to the greatest.
inline constexpr int kDesignDpi = 96;
inline constexpr int kMinDpi = 48;
inline constexpr int kMaxDpi = 960;

struct Rect {
  int left, top, width, height;
};

inline constexpr Rect kForm1 = {0, 0, 290, 120};
inline constexpr Rect kForm2 = {kForm1.width, 0, 169, 178};
inline constexpr Rect kForm3 = {0, kForm1.height, 290, 58};
inline constexpr int kSheetWidth = kForm1.width + kForm2.width;
inline constexpr int kSheetHeight = kForm1.height + kForm3.height;
static_assert(kForm2.height == kSheetHeight && kForm3.width == kForm1.width);

// The 3-pixel double lines: vertical through form1 and form3, horizontal through form1
// and the first 16 pixels of form2.
inline constexpr int kLineXs[] = {272, 280};
inline constexpr int kLineYs[] = {104, 112};
inline constexpr int kLineYsEnd = kForm2.left + 16;

}  // namespace sorane::art
