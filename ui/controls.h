#pragma once
// Helpers shared by the windows: fonts, child controls placed in twips, the white graphical
// buttons and the picture backgrounds with their lines.
#include <windows.h>

#include <vector>

#include "ui/layout/geometry.h"
#include "core/win32/handles.h"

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

UniqueFont MakeFont(const wchar_t* face, float points, bool bold, BYTE charset);
// The first face of the list that is installed, else the last one.
UniqueFont MakeFontFromFaces(const std::vector<const wchar_t*>& faces, float points, bool bold,
                             BYTE charset);

HWND CreateChild(HWND parent, int id, const wchar_t* window_class, const wchar_t* text, DWORD style,
                 TwipsRect where);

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
  bool Create(HWND window, int bitmap_id, const std::vector<LineSpec>& lines,
              const std::vector<RECT>& white_rects);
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
