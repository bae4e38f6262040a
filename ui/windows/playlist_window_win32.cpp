#include <windows.h>
#include "core/window_subclass_win32.h"

#include "core/system_entry.h"
#include "ui/windows/control_ids.h"
#include "ui/windows/playlist_window_win32.h"
#include "ui/windows/window_art_win32.h"

namespace sorane {
namespace {

const std::vector<LineSpec> kLines = {
    {0, 1680, 240, 1680},  // continues the main window's line at 1680
    {0, 1560, 240, 1560},  // continues the one at 1560
};

constexpr TwipsRect kListPlace{120, 360, 2055, 1980};
constexpr TwipsRect kHeadingPlace{600, 120, 1215, 255};

}  // namespace

bool PlaylistWindow::Create() {
  if (!CreateBorderless(L"SoraneForm2", L"Form2", TwipsToPixels(kPlaylistWidth),
                        TwipsToPixels(kPlaylistHeight), nullptr)) {
    return false;
  }
  HWND list = CreateChild(hwnd(), ids::kNameList, L"LISTBOX", L"",
                          WS_TABSTOP | WS_VSCROLL | WS_BORDER | LBS_EXTENDEDSEL | LBS_NOTIFY |
                              LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS,
                          kListPlace);
  HWND heading = CreateChild(hwnd(), ids::kHeadingLabel, L"STATIC", L"PlayList",
                             SS_LEFT | SS_NOPREFIX | SS_NOTIFY, kHeadingPlace);
  if (!list || !heading) return false;
  SubclassWindow(list, &PlaylistWindow::ChildProc, ids::kNameList,
                 reinterpret_cast<DWORD_PTR>(this));
  SubclassWindow(heading, &PlaylistWindow::ChildProc, ids::kHeadingLabel,
                 reinterpret_cast<DWORD_PTR>(this));
  return SetScale(main_.dpi());
}

bool PlaylistWindow::LayOut(int dpi) {
  SetSize(kPlaylistWidth, kPlaylistHeight, dpi);
  HWND list = NameList();
  HWND heading = GetDlgItem(hwnd(), ids::kHeadingLabel);
  PlaceChild(list, kListPlace, dpi);
  PlaceChild(heading, kHeadingPlace, dpi);
  SetControlFont(list, list_font_,
                 MakeFont(L"ＭＳ Ｐゴシック", 9.75f, false, SHIFTJIS_CHARSET, dpi));
  // A handwriting face where one is installed; a brush-like Mincho otherwise.
  SetControlFont(heading, heading_font_,
                 MakeFontFromFaces({L"恋文ペン字", L"UD デジタル 教科書体 N-R", L"HG正楷書体-PRO",
                                    L"HGS教科書体", L"ＭＳ 明朝", L"MS Mincho"},
                                   12.0f, true, SHIFTJIS_CHARSET, dpi));
  return surface_.Create(hwnd(), LoadWindowPicture(PlayerWindow::Playlist, dpi).get(), kLines, {},
                         dpi);
}

HWND PlaylistWindow::NameList() const { return GetDlgItem(hwnd(), ids::kNameList); }

LRESULT PlaylistWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wparam);
      SetTextColor(dc, RGB(0, 0, 64));
      return reinterpret_cast<LRESULT>(surface_.BackdropFor(dc, reinterpret_cast<HWND>(lparam)));
    }
    default:
      return AttachedWindow::OnMessage(message, wparam, lparam);
  }
}

void PlaylistWindow::OnControl(int id, int code) {
  if (id == ids::kNameList && code == LBN_DBLCLK) events_.Run(Command::PlayFocusedEntry);
}

LRESULT CALLBACK PlaylistWindow::ChildProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                           UINT_PTR id, DWORD_PTR self) noexcept {
  return GuardedEntry(LRESULT{0}, [&]() -> LRESULT {
    auto* window = reinterpret_cast<PlaylistWindow*>(self);
    if (message == WM_RBUTTONDOWN) {
      window->events_.OpenMenu(id == ids::kNameList ? PopupMenu::List : PopupMenu::Main,
                               window->hwnd());
      return 0;
    }
    if (id == static_cast<UINT_PTR>(ids::kHeadingLabel) &&
        (message == WM_LBUTTONDOWN || message == WM_MBUTTONDOWN)) {
      return 0;  // the heading takes no part in dragging
    }
    if (message == WM_NCDESTROY) UnsubclassWindow(hwnd, &PlaylistWindow::ChildProc, id);
    return CallNextSubclass(hwnd, message, wparam, lparam);
  });
}

}  // namespace sorane
