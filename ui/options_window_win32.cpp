#include <windows.h>
#include "core/window_subclass.h"

#include "assets/resource_ids.h"
#include "core/system_entry.h"
#include "ui/application.h"
#include "ui/control_ids.h"
#include "ui/options_window.h"

namespace sorane {
namespace {

const std::vector<LineSpec> kLines = {
    {4200, 0, 4200, 870},  // Line2, continues the main window's line at x 4200
    {4080, 0, 4080, 870},  // Line1, continues the one at x 4080
};

}  // namespace

bool OptionsWindow::Create() {
  if (!CreateBorderless(L"SoraneForm3", L"Form3", TwipsToPixels(kOptionsWidth),
                        TwipsToPixels(kOptionsHeight), nullptr)) {
    return false;
  }
  HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  // Front of the stacking order first; the captions begin with an ideographic space.
  HWND check2 = CreateChild(hwnd(), ids::kCheck2, L"BUTTON", L"　一曲リピート",
                            WS_TABSTOP | BS_AUTOCHECKBOX, {2160, 120, 1695, 375});
  HWND check1 = CreateChild(hwnd(), ids::kCheck1, L"BUTTON", L"　ランダム再生",
                            WS_TABSTOP | BS_AUTOCHECKBOX, {240, 120, 1695, 375});
  SetWindowPos(check1, check2, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  for (HWND box : {check1, check2}) {
    SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SubclassWindow(box, &OptionsWindow::CheckProc, 0, reinterpret_cast<DWORD_PTR>(this));
  }
  if (!surface_.Create(hwnd(), IDB_FORM3, kLines, {})) return false;
  return true;
}

int OptionsWindow::Check1Value() const {
  return SendDlgItemMessageW(hwnd(), ids::kCheck1, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
}
int OptionsWindow::Check2Value() const {
  return SendDlgItemMessageW(hwnd(), ids::kCheck2, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
}
void OptionsWindow::SetCheck1Value(int value) { SetValue(ids::kCheck1, value); }
void OptionsWindow::SetCheck2Value(int value) { SetValue(ids::kCheck2, value); }

void OptionsWindow::SetValue(int id, int value) {
  const int current = id == ids::kCheck1 ? Check1Value() : Check2Value();
  if (current == value) return;
  SendDlgItemMessageW(hwnd(), id, BM_SETCHECK, value == 1 ? BST_CHECKED : BST_UNCHECKED, 0);
  Changed(id);
}

void OptionsWindow::Changed(int id) {
  if (id == ids::kCheck1) app_.Check1_Click(Check1Value());
  if (id == ids::kCheck2) app_.Check2_Click(Check2Value());
}

TwipsPoint OptionsWindow::DockedPosition() const {
  return DockedOptionsPosition(app_.MainPosition());
}

void OptionsWindow::CloseRequested() {
  if (Visible()) app_.Command7_Click();
}

LRESULT OptionsWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wparam);
      SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
      SetBkColor(dc, GetSysColor(COLOR_WINDOW));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    case WM_COMMAND:
      if (app_.OnMenuCommand(wparam, lparam)) return 0;
      if (HIWORD(wparam) == BN_CLICKED && lparam) Changed(LOWORD(wparam));
      return 0;
    default:
      return AttachedWindow::OnMessage(message, wparam, lparam);
  }
}

LRESULT CALLBACK OptionsWindow::CheckProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                          UINT_PTR id, DWORD_PTR self) noexcept {
  return GuardedEntry(LRESULT{0}, [&]() -> LRESULT {
    if (message == WM_RBUTTONDOWN) {
      auto* window = reinterpret_cast<OptionsWindow*>(self);
      window->app_.PopupMainMenu(window->hwnd());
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
