#include "ui/windows/control_focus_win32.h"

namespace sorane {
namespace {

bool CanTakeFocus(HWND window, HWND control) {
  return control && IsChild(window, control) && IsWindowVisible(control) &&
         IsWindowEnabled(control);
}

// The front-most child that takes the focus by Tab: shown, enabled, with WS_TABSTOP. Found
// here rather than by GetNextDlgTabItem from no control, which finds nothing backwards.
HWND FirstTabStop(HWND window) {
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const LONG style = GetWindowLongW(child, GWL_STYLE);
    if ((style & (WS_TABSTOP | WS_VISIBLE | WS_DISABLED)) == (WS_TABSTOP | WS_VISIBLE)) {
      return child;
    }
  }
  return nullptr;
}

}  // namespace

bool TabToNextControl(HWND window, bool backwards) {
  HWND focus = GetFocus();
  HWND from = focus && IsChild(window, focus) ? focus : nullptr;
  HWND next = nullptr;
  if (from) {
    next = GetNextDlgTabItem(window, from, backwards);
  } else {
    // From the window itself: Tab goes to the first control, Shift+Tab to the last, the
    // one before the first.
    next = FirstTabStop(window);
    if (next && backwards) next = GetNextDlgTabItem(window, next, TRUE);
  }
  if (!next) return false;
  // The keyboard is in use: focus rectangles are shown from now on, as a dialog box does
  // when Tab is pressed in it.
  SendMessageW(window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  SetFocus(next);
  return true;
}

void ControlFocus::Deactivated(HWND window) {
  HWND focus = GetFocus();
  if (focus && IsChild(window, focus)) last_ = focus;
}

void ControlFocus::HandOn(HWND window) const {
  HWND control = CanTakeFocus(window, last_) ? last_ : FirstTabStop(window);
  if (control) SetFocus(control);
}

}  // namespace sorane
