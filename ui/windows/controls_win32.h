#pragma once
// Helpers shared by the windows: fonts, child controls placed in twips, the white graphical
// buttons and the picture backgrounds with their lines.
#include <windows.h>

#include <vector>

#include "ui/layout/geometry.h"
#include "core/handles_win32.h"

namespace sorane {

// A window's device context (the screen's for no window), released with the window's.
class WindowDc {
 public:
  explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  ~WindowDc() {
    if (dc_) ReleaseDC(window_, dc_);
  }
  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// A face at its point size for a display of `dpi` dots per inch.
UniqueFont MakeFont(const wchar_t* face, float points, bool bold, BYTE charset, int dpi);
// The first face of the list that is installed, else the last one.
UniqueFont MakeFontFromFaces(const std::vector<const wchar_t*>& faces, float points, bool bold,
                             BYTE charset, int dpi);
// The system's font for controls (DEFAULT_GUI_FONT), which is made for the system's scale,
// at the scale `dpi`.
UniqueFont MakeControlFont(int dpi);

// Created in place at 96 dpi; the window's layout moves it to its place at the window's scale.
HWND CreateChild(HWND parent, int id, const wchar_t* window_class, const wchar_t* text, DWORD style,
                 TwipsRect where);
// Moves and sizes a child to its place in twips at the scale `dpi`.
void PlaceChild(HWND child, TwipsRect where, int dpi);

// Draws an owner-drawn button as a graphical button with a white face.
void DrawWhiteButton(const DRAWITEMSTRUCT& item);

// A 3-pixel line of the window's frame decoration, given in twips like the controls.
struct LineSpec {
  float x1, y1, x2, y2;
};

// The window's background picture with its lines drawn on it, kept as one bitmap: the
// window paints it, and labels with a transparent background take their backdrop from it.
class PictureSurface {
 public:
  // The picture is made for the window's client size; the lines are drawn at the scale
  // `dpi`, 3 pixels wide at 96 dpi and wider in proportion.
  bool Create(HWND window, HBITMAP picture, const std::vector<LineSpec>& lines,
              const std::vector<RECT>& white_rects, int dpi);
  void Paint(HDC dc) const;
  // A brush for a transparent child: the surface beneath it, aligned to the child.
  HBRUSH BackdropFor(HDC child_dc, HWND child) const;

 private:
  UniqueBitmap surface_;
  UniqueBrush brush_;
  HWND window_ = nullptr;
  int width_ = 0, height_ = 0;
};

// The fixed colours of the player's look.
inline COLORREF WindowTextColour() { return GetSysColor(COLOR_WINDOWTEXT); }

}  // namespace sorane
