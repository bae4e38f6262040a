#pragma once
// Where the three window pictures lie on the one sheet they are cut from, and where the
// windows draw their lines over them, in pixels at 96 dpi: the design, which other display
// scales draw larger (sheet.h).
//
//   +-----------+----------+
//   |  main     |          |
//   | 290 x 120 | playlist |
//   +-----------+ 169 x    |
//   |  options  | 178      |
//   | 290 x 58  |          |
//   +-----------+----------+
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

inline constexpr Rect kMainPicture = {0, 0, 290, 120};
inline constexpr Rect kPlaylistPicture = {kMainPicture.width, 0, 169, 178};
inline constexpr Rect kOptionsPicture = {0, kMainPicture.height, 290, 58};
inline constexpr int kSheetWidth = kMainPicture.width + kPlaylistPicture.width;
inline constexpr int kSheetHeight = kMainPicture.height + kOptionsPicture.height;
static_assert(kPlaylistPicture.height == kSheetHeight &&
              kOptionsPicture.width == kMainPicture.width);

// The 3-pixel double lines: vertical through the main window's and the options strip's
// pictures, horizontal through the main window's and the first 16 pixels of the playlist
// window's.
inline constexpr int kLineXs[] = {272, 280};
inline constexpr int kLineYs[] = {104, 112};
inline constexpr int kLineYsEnd = kPlaylistPicture.left + 16;

}  // namespace sorane::art
