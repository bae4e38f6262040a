/*
 * Builds the playlist window, a list box under a heading, and routes the mouse on both. A
 * double-click on the list comes to OnMessage as a notification and runs the play command. Presses
 * go through ChildProc first, which opens a menu on the right button and otherwise lets the list
 * handle its own selection. Messages not handled here fall through to AttachedWindow.
 */
#include <windows.h>
#include "core/win32/window_subclass.h"

#include "assets/resource_ids.h"
#include "core/system_entry.h"
#include "ui/control_ids.h"
#include "ui/playlist_window.h"

namespace sorane {
namespace {

const std::vector<LineSpec> kLines = {
    {0, 1680, 240, 1680},  // Line2, continues the main window's line at 1680
    {0, 1560, 240, 1560},  // Line1, continues the one at 1560
};

}  // namespace

bool PlaylistWindow::Create() {
  if (!CreateBorderless(L"SoraneForm2", L"Form2", TwipsToPixels(kPlaylistWidth),
                        TwipsToPixels(kPlaylistHeight), nullptr)) {
    return false;
  }
  list_font_ = MakeFont(L"ＭＳ Ｐゴシック", 9.75f, false, SHIFTJIS_CHARSET);
  // A handwriting face where one is installed; a brush-like Mincho otherwise.
  heading_font_ = MakeFontFromFaces({L"恋文ペン字", L"UD デジタル 教科書体 N-R", L"HG正楷書体-PRO",
                                     L"HGS教科書体", L"ＭＳ 明朝", L"MS Mincho"},
                                    12.0f, true, SHIFTJIS_CHARSET);
  // LBS_NOTIFY is what makes the list report double-clicks; without it OnMessage would never see
  // LBN_DBLCLK. LBS_EXTENDEDSEL allows selecting several entries with Shift and Ctrl.
  // LBS_NOINTEGRALHEIGHT keeps the height at the given 1980 twips, 132 pixels, where the list
  // would otherwise shrink to whole rows.
  HWND list = CreateChild(hwnd(), ids::kNameList, L"LISTBOX", L"",
                          WS_TABSTOP | WS_VSCROLL | WS_BORDER | LBS_EXTENDEDSEL | LBS_NOTIFY |
                              LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS,
                          {120, 360, 2055, 1980});
  HWND heading = CreateChild(hwnd(), ids::kHeadingLabel, L"STATIC", L"PlayList",
                             SS_LEFT | SS_NOPREFIX | SS_NOTIFY, {600, 120, 1215, 255});
  if (!list || !heading) return false;
  SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(list_font_.get()), FALSE);
  SendMessageW(heading, WM_SETFONT, reinterpret_cast<WPARAM>(heading_font_.get()), FALSE);
  // The control id is also the subclass id, so that the shared ChildProc can tell the list from
  // the heading.
  SubclassWindow(list, &PlaylistWindow::ChildProc, ids::kNameList,
                 reinterpret_cast<DWORD_PTR>(this));
  SubclassWindow(heading, &PlaylistWindow::ChildProc, ids::kHeadingLabel,
                 reinterpret_cast<DWORD_PTR>(this));
  if (!surface_.Create(hwnd(), IDB_FORM2, kLines, {})) return false;
  return true;
}

HWND PlaylistWindow::NameList() const { return GetDlgItem(hwnd(), ids::kNameList); }

// Worked out from where the main window is now: with that at left 1500, this window goes to 5850,
// at the same top.
TwipsPoint PlaylistWindow::DockedPosition() const {
  return DockedPlaylistPosition(main_.Position());
}

LRESULT PlaylistWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    // Only the heading gets its colours here, as a list box asks with WM_CTLCOLORLISTBOX instead.
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wparam);
      SetTextColor(dc, RGB(0, 0, 64));
      return reinterpret_cast<LRESULT>(surface_.BackdropFor(dc, reinterpret_cast<HWND>(lparam)));
    }
    case WM_COMMAND:
      if (lparam && LOWORD(wparam) == ids::kNameList && HIWORD(wparam) == LBN_DBLCLK) {
        events_.Run(Command::PlayFocusedEntry);
        return 0;
      }
      return AttachedWindow::OnMessage(message, wparam, lparam);
    default:
      return AttachedWindow::OnMessage(message, wparam, lparam);
  }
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
    // SS_NOTIFY lets the heading receive presses at all; they end here. The list must still get
    // its left presses, or nothing could be selected.
    if (id == static_cast<UINT_PTR>(ids::kHeadingLabel) &&
        (message == WM_LBUTTONDOWN || message == WM_MBUTTONDOWN)) {
      return 0;  // the heading takes no part in dragging
    }
    if (message == WM_NCDESTROY) UnsubclassWindow(hwnd, &PlaylistWindow::ChildProc, id);
    return CallNextSubclass(hwnd, message, wparam, lparam);
  });
}

}  // namespace sorane
