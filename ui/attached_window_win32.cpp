#include "ui/attached_window.h"

#include "ui/application.h"

namespace sorane {

void AttachedWindow::Move(TwipsPoint where) {
  SetWindowPos(hwnd(), nullptr, TwipsToPixels(where.left), TwipsToPixels(where.top), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void AttachedWindow::Dock() { Move(DockedPosition()); }

void AttachedWindow::Form_Load() {
  if (app_.AlwaysOnTopChecked()) {
    SetWindowPos(hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
  }
}

void AttachedWindow::Form_MouseDown(int button) {
  if (button == 1) {
    DragWithMouse(hwnd());
    Dock();  // it never stays where it was dropped
  } else if (button == 2) {
    app_.PopupMainMenu(hwnd());
  }
}

LRESULT AttachedWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ACTIVATE:
      if (LOWORD(wparam) != WA_INACTIVE) Dock();
      return PictureWindow::OnMessage(message, wparam, lparam);
    case WM_CLOSE:
      CloseRequested();
      return 0;
    default:
      return PictureWindow::OnMessage(message, wparam, lparam);
  }
}

}  // namespace sorane
