#include <windows.h>

#include <utility>

#include "core/window_subclass_win32.h"

#include "core/system_entry.h"
#include "ui/windows/control_ids.h"
#include "ui/windows/options_window_win32.h"
#include "ui/windows/window_art_win32.h"

namespace sorane {
namespace {

struct BoxSpec {
  int id;
  const wchar_t* text;  // begins with an ideographic space
  TwipsRect where;
  Command command;  // what a change runs
};

// Front of the stacking order first.
const BoxSpec kBoxes[] = {
    {ids::kRepeatBox, L"　一曲リピート", {2160, 120, 1695, 375}, Command::RepeatBoxChanged},
    {ids::kRandomBox, L"　ランダム再生", {240, 120, 1695, 375}, Command::RandomBoxChanged},
};

int IdOf(OptionBox box) { return box == OptionBox::Random ? ids::kRandomBox : ids::kRepeatBox; }

const std::vector<LineSpec> kLines = {
    {4200, 0, 4200, 870},  // continues the main window's line at x 4200
    {4080, 0, 4080, 870},  // continues the one at x 4080
};

}  // namespace

bool OptionsWindow::Create() {
  if (!CreateBorderless(L"SoraneForm3", L"Form3", TwipsToPixels(kOptionsWidth),
                        TwipsToPixels(kOptionsHeight), nullptr)) {
    return false;
  }
  HWND above = HWND_TOP;
  for (const BoxSpec& spec : kBoxes) {
    HWND box = CreateChild(hwnd(), spec.id, L"BUTTON", spec.text, WS_TABSTOP | BS_AUTOCHECKBOX,
                           spec.where);
    if (!box) return false;
    if (above != HWND_TOP) {
      SetWindowPos(box, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    above = box;
    SubclassWindow(box, &OptionsWindow::CheckProc, 0, reinterpret_cast<DWORD_PTR>(this));
  }
  return SetScale(main_.dpi());
}

bool OptionsWindow::LayOut(int dpi) {
  SetSize(kOptionsWidth, kOptionsHeight, dpi);
  UniqueFont font = MakeControlFont(dpi);
  for (const BoxSpec& spec : kBoxes) {
    HWND box = GetDlgItem(hwnd(), spec.id);
    PlaceChild(box, spec.where, dpi);
    SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
  }
  box_font_ = std::move(font);
  return surface_.Create(hwnd(), LoadWindowPicture(PlayerWindow::Options, dpi).get(), kLines, {},
                         dpi);
}

bool OptionsWindow::Ticked(OptionBox box) const {
  return SendDlgItemMessageW(hwnd(), IdOf(box), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void OptionsWindow::SetTicked(OptionBox box, bool ticked) {
  SendDlgItemMessageW(hwnd(), IdOf(box), BM_SETCHECK, ticked ? BST_CHECKED : BST_UNCHECKED, 0);
}

LRESULT OptionsWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wparam);
      SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
      SetBkColor(dc, GetSysColor(COLOR_WINDOW));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    default:
      return AttachedWindow::OnMessage(message, wparam, lparam);
  }
}

void OptionsWindow::OnControl(int id, int code) {
  if (code != BN_CLICKED) return;
  for (const BoxSpec& spec : kBoxes) {
    if (spec.id == id) events_.Run(spec.command);
  }
}

LRESULT CALLBACK OptionsWindow::CheckProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                          UINT_PTR id, DWORD_PTR self) noexcept {
  return GuardedEntry(LRESULT{0}, [&]() -> LRESULT {
    if (message == WM_RBUTTONDOWN) {
      auto* window = reinterpret_cast<OptionsWindow*>(self);
      window->events_.OpenMenu(PopupMenu::Main, window->hwnd());
      return 0;
    }
    if (message == WM_CHAR && (wparam == '+' || wparam == '=' || wparam == '-')) {
      // The button class ticks a box on + or = and unticks it on -. Taken as a click here, so
      // that the change handler runs as it does for Space and the mouse.
      const bool tick = wparam != '-';
      if (tick != (SendMessageW(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED)) {
        SendMessageW(hwnd, BM_CLICK, 0, 0);
      }
      return 0;
    }
    if (message == WM_NCDESTROY) UnsubclassWindow(hwnd, &OptionsWindow::CheckProc, id);
    return CallNextSubclass(hwnd, message, wparam, lparam);
  });
}

}  // namespace sorane
