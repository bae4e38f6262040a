#include "ui/windows/controls_win32.h"

#include <algorithm>

#include "ui/windows/display_scale_win32.h"

namespace sorane {
namespace {

int PointsToPixels(float points, int dpi) {
  return -MulDiv(static_cast<int>(points * 100.0f + 0.5f), dpi, 7200);
}

int CALLBACK FaceFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool FaceInstalled(HDC dc, const wchar_t* face) {
  LOGFONTW lf{};
  lf.lfCharSet = DEFAULT_CHARSET;
  lstrcpynW(lf.lfFaceName, face, LF_FACESIZE);
  bool found = false;
  EnumFontFamiliesExW(dc, &lf, &FaceFound, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

}  // namespace

UniqueFont MakeFont(const wchar_t* face, float points, bool bold, BYTE charset, int dpi) {
  const int height = PointsToPixels(points, dpi);
  return UniqueFont(CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                DEFAULT_PITCH | FF_DONTCARE, face));
}

UniqueFont MakeFontFromFaces(const std::vector<const wchar_t*>& faces, float points, bool bold,
                             BYTE charset, int dpi) {
  const wchar_t* chosen = faces.back();
  {
    WindowDc screen(nullptr);
    for (const wchar_t* face : faces) {
      if (FaceInstalled(screen.get(), face)) {
        chosen = face;
        break;
      }
    }
  }
  return MakeFont(chosen, points, bold, charset, dpi);
}

UniqueFont MakeControlFont(int dpi) {
  LOGFONTW font{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font);
  // The same record at the system's scale gives the very font the controls had by default.
  font.lfHeight = MulDiv(font.lfHeight, dpi, SystemDpi());
  return UniqueFont(CreateFontIndirectW(&font));
}

HWND CreateChild(HWND parent, int id, const wchar_t* window_class, const wchar_t* text, DWORD style,
                 TwipsRect where) {
  const PixelRect r = ToPixels(where);
  return CreateWindowExW(0, window_class, text, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style,
                         r.left, r.top, r.width, r.height, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         GetModuleHandleW(nullptr), nullptr);
}

void PlaceChild(HWND child, TwipsRect where, int dpi) {
  const PixelRect r = ToPixels(where, dpi);
  SetWindowPos(child, nullptr, r.left, r.top, r.width, r.height,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}

void DrawWhiteButton(const DRAWITEMSTRUCT& item) {
  RECT rc = item.rcItem;
  HDC dc = item.hDC;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  FillRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  DrawEdge(dc, &rc, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  wchar_t caption[64];
  const int length = GetWindowTextW(item.hwndItem, caption, 64);
  RECT text_rc = rc;
  if (pressed) OffsetRect(&text_rc, 1, 1);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  HFONT font = reinterpret_cast<HFONT>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0));
  SelectObjectScope keep(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
  DrawTextW(dc, caption, length, &text_rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  // As the system's own buttons do: no focus rectangle while the window hides keyboard cues
  // (until the keyboard is used in it).
  if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
    RECT focus = rc;
    InflateRect(&focus, -3, -3);
    DrawFocusRect(dc, &focus);
  }
}

bool PictureSurface::Create(HWND window, HBITMAP picture, const std::vector<LineSpec>& lines,
                            const std::vector<RECT>& white_rects, int dpi) {
  window_ = window;
  RECT client;
  GetClientRect(window, &client);
  width_ = client.right;
  height_ = client.bottom;
  WindowDc window_dc(window);
  HDC screen = window_dc.get();
  surface_.reset(CreateCompatibleBitmap(screen, width_, height_));
  // Without the surface the window would paint nothing and its labels would have no
  // backdrop: the window is not usable.
  if (!surface_) return false;
  {
    MemoryDc target(screen);
    SelectObjectScope keep_target(target.get(), surface_.get());
    FillRect(target.get(), &client, GetSysColorBrush(COLOR_BTNFACE));
    if (picture) {
      MemoryDc source(screen);
      SelectObjectScope keep_source(source.get(), picture);
      BitBlt(target.get(), 0, 0, width_, height_, source.get(), 0, 0, SRCCOPY);
    }
    for (const RECT& white : white_rects) {
      FillRect(target.get(), &white, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    // Lines are 3 pixels wide at 96 dpi, centred on their coordinate, so that a line of this
    // window and its continuation in the neighbouring window meet exactly at the common edge.
    UniqueBrush ink(CreateSolidBrush(WindowTextColour()));
    const int width = ScaledPixels(3, dpi), before = width / 2, after = width - before;
    for (const LineSpec& line : lines) {
      const int x1 = TwipsToPixels(line.x1, dpi), y1 = TwipsToPixels(line.y1, dpi);
      const int x2 = TwipsToPixels(line.x2, dpi), y2 = TwipsToPixels(line.y2, dpi);
      RECT band = (y1 == y2)
                      ? RECT{std::min(x1, x2), y1 - before, std::max(x1, x2) + 1, y1 + after}
                      : RECT{x1 - before, std::min(y1, y2), x1 + after, std::max(y1, y2) + 1};
      FillRect(target.get(), &band, ink.get());
    }
  }
  brush_.reset(CreatePatternBrush(surface_.get()));
  return static_cast<bool>(brush_);
}

void PictureSurface::Paint(HDC dc) const {
  MemoryDc source(dc);
  SelectObjectScope keep(source.get(), surface_.get());
  BitBlt(dc, 0, 0, width_, height_, source.get(), 0, 0, SRCCOPY);
}

HBRUSH PictureSurface::BackdropFor(HDC child_dc, HWND child) const {
  POINT origin{0, 0};
  MapWindowPoints(child, window_, &origin, 1);
  SetBrushOrgEx(child_dc, -origin.x, -origin.y, nullptr);
  SetBkMode(child_dc, TRANSPARENT);
  return brush_.get();
}

}  // namespace sorane
