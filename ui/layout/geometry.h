#pragma once
// Window geometry of the player. Positions are kept in twips as single-precision numbers, as
// the windows hold them; the screen works in pixels at 15 twips per pixel.
#include <cmath>

namespace sorane {

inline constexpr float kTwipsPerPixel = 15.0f;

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

struct PixelRect {
  int left, top, width, height;
};

constexpr int TwipsToPixels(float twips) {
  // Window positions are whole pixels; a position from the settings file that is not a
  // multiple of 15 lands on the nearest pixel.
  const float pixels = twips / kTwipsPerPixel;
  return static_cast<int>(pixels < 0 ? pixels - 0.5f : pixels + 0.5f);
}
constexpr float PixelsToTwips(int pixels) { return static_cast<float>(pixels) * kTwipsPerPixel; }

constexpr PixelRect ToPixels(TwipsRect r) {
  return {TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width),
          TwipsToPixels(r.height)};
}

// The playlist window hangs on the main window's right edge, the options strip on its
// bottom edge; the sums are taken in single precision, as the windows keep their places.
constexpr TwipsPoint DockedPlaylistPosition(TwipsPoint main) {
  return {main.left + kMainWidth, main.top};
}
constexpr TwipsPoint DockedOptionsPosition(TwipsPoint main) {
  return {main.left, main.top + kMainHeight};
}

}  // namespace sorane
