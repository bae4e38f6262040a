#pragma once
// Window geometry of the player. Positions are kept in twips (1/1440 inch) as
// single-precision numbers, as the windows hold them; the screen works in pixels, of which a
// display at a scale of `dpi` has dpi per inch: 15 twips a pixel at 96 dpi (100 %), 12 at
// 120, 10 at 144, 7.5 at 192.
#include <cmath>

namespace sorane {

inline constexpr int kBaseDpi = 96;  // 100 %: the scale the layout was drawn at
inline constexpr float kTwipsPerInch = 1440.0f;
inline constexpr float kTwipsPerPixel = kTwipsPerInch / kBaseDpi;

// Outer sizes, in twips, of the three visible windows (none has a border).
inline constexpr float kMainWidth = 4350.0f, kMainHeight = 1800.0f;
inline constexpr float kPlaylistWidth = 2535.0f, kPlaylistHeight = 2670.0f;
inline constexpr float kOptionsWidth = 4350.0f, kOptionsHeight = 870.0f;

struct TwipsPoint {
  float left = 0.0f;
  float top = 0.0f;
};

struct TwipsRect {
  float left, top, width, height;
};

struct PixelPoint {
  int x = 0, y = 0;
};

struct PixelRect {
  int left, top, width, height;
};

// Whole pixels, the nearest one (halves away from zero). twips * dpi is exact in single
// precision for every place a window can have, so at 96 dpi this is twips / 15 rounded.
constexpr int TwipsToPixels(float twips, int dpi = kBaseDpi) {
  const float pixels = twips * static_cast<float>(dpi) / kTwipsPerInch;
  return static_cast<int>(pixels < 0 ? pixels - 0.5f : pixels + 0.5f);
}
constexpr float PixelsToTwips(int pixels, int dpi = kBaseDpi) {
  return static_cast<float>(pixels) * kTwipsPerInch / static_cast<float>(dpi);
}

constexpr PixelRect ToPixels(TwipsRect r, int dpi = kBaseDpi) {
  return {TwipsToPixels(r.left, dpi), TwipsToPixels(r.top, dpi), TwipsToPixels(r.width, dpi),
          TwipsToPixels(r.height, dpi)};
}

// A length drawn in pixels at 96 dpi (the 3-pixel lines, the 32-pixel icon) at another scale.
constexpr int ScaledPixels(int pixels_at_96, int dpi) {
  return (pixels_at_96 * dpi * 2 + kBaseDpi) / (kBaseDpi * 2);
}

// The playlist window hangs on the main window's right edge, the options strip on its
// bottom edge; the sums are taken in single precision, as the windows keep their places.
constexpr TwipsPoint DockedPlaylistPosition(TwipsPoint main) {
  return {main.left + kMainWidth, main.top};
}
constexpr TwipsPoint DockedOptionsPosition(TwipsPoint main) {
  return {main.left, main.top + kMainHeight};
}

// The same on the screen at a scale: the main window's own width and height in pixels are
// the distances, so that the edges meet exactly whatever the rounding of the scale.
constexpr PixelPoint DockedPlaylistPixels(PixelPoint main, int dpi) {
  const TwipsPoint offset = DockedPlaylistPosition({});
  return {main.x + TwipsToPixels(offset.left, dpi), main.y + TwipsToPixels(offset.top, dpi)};
}
constexpr PixelPoint DockedOptionsPixels(PixelPoint main, int dpi) {
  const TwipsPoint offset = DockedOptionsPosition({});
  return {main.x + TwipsToPixels(offset.left, dpi), main.y + TwipsToPixels(offset.top, dpi)};
}

}  // namespace sorane
