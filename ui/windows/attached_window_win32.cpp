#include "ui/windows/attached_window_win32.h"

#include "ui/windows/display_scale_win32.h"

namespace sorane {

void AttachedWindow::Dock() { MoveTo(DockedPosition(main_.PixelPosition(), main_.dpi())); }

void AttachedWindow::OnBackgroundPress(int button) {
  if (button == 1) {
    DragWithMouse(hwnd());
    Dock();  // it never stays where it was dropped
  } else if (button == 2) {
    events_.OpenMenu(PopupMenu::Main, hwnd());
  }
}

LRESULT AttachedWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ACTIVATE:
      if (LOWORD(wparam) != WA_INACTIVE) Dock();
      return PictureWindow::OnMessage(message, wparam, lparam);
    case kWmDpiChanged:
      // Partly on a monitor of another scale: the window keeps the main window's scale, as
      // it must to stay joined to it.
      return 0;
    case WM_CLOSE:
      if (Visible()) events_.Run(CloseCommand());
      return 0;
    default:
      return PictureWindow::OnMessage(message, wparam, lparam);
  }
}

}  // namespace sorane
