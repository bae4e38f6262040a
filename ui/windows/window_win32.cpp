#include "ui/windows/window_win32.h"

#include <utility>

#include "core/system_entry.h"
#include "ui/windows/menu_ids_win32.h"

namespace sorane {

Window::~Window() {
  // The most derived class has destroyed its window already (see the declaration); this is
  // the last resort for a window whose class forgot to. Unbound first, so that the messages
  // of the destruction go to the default procedure rather than into half an object.
  if (hwnd_) SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
  Destroy();
}

void Window::Destroy() {
  if (hwnd_) {
    HWND hwnd = hwnd_;
    DestroyWindow(hwnd);  // WM_NCDESTROY clears hwnd_
    hwnd_ = nullptr;
  }
}

bool Window::CreateBorderless(const wchar_t* class_name, const wchar_t* title, int width,
                              int height, HICON icon) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW wc{};
  if (!GetClassInfoExW(instance, class_name, &wc)) {
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = &Window::StaticWindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hIcon = icon;
    wc.hIconSm = icon;
    wc.lpszClassName = class_name;
    wc.style = CS_DBLCLKS;
    if (!RegisterClassExW(&wc)) return false;
  }
  // A tool window gets no taskbar button; WS_POPUP without caption has no border.
  // The handle is bound at WM_NCCREATE; a creation that fails later leaves none.
  HWND created = CreateWindowExW(WS_EX_TOOLWINDOW, class_name, title, WS_POPUP | WS_CLIPCHILDREN, 0,
                                 0, width, height, nullptr, nullptr, instance, this);
  if (!created) hwnd_ = nullptr;
  return hwnd_ != nullptr;
}

PixelPoint Window::PixelPosition() const {
  RECT r{};
  GetWindowRect(hwnd_, &r);
  return {r.left, r.top};
}

void Window::MoveTo(PixelPoint where) const {
  SetWindowPos(hwnd_, nullptr, where.x, where.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT Window::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  return Default(message, wparam, lparam);
}

LRESULT CALLBACK Window::StaticWindowProc(HWND hwnd, UINT message, WPARAM wparam,
                                          LPARAM lparam) noexcept {
  // A message that fails answers 0 (WM_NCCREATE: the window is not created).
  return GuardedEntry(LRESULT{0}, [&] { return Dispatch(hwnd, message, wparam, lparam); });
}

LRESULT Window::Dispatch(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (message == WM_NCCREATE) {
    self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  if (!self) return DefWindowProcW(hwnd, message, wparam, lparam);
  const LRESULT result = self->OnMessage(message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
  }
  return result;
}

bool PictureWindow::SetScale(int dpi) {
  if (dpi == dpi_) return true;
  if (!LayOut(dpi)) return false;
  dpi_ = dpi;
  RedrawWindow(hwnd(), nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
  return true;
}

void PictureWindow::SetSize(float width, float height, int dpi) const {
  SetWindowPos(hwnd(), nullptr, 0, 0, TwipsToPixels(width, dpi), TwipsToPixels(height, dpi),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}

void SetControlFont(HWND control, UniqueFont& keep, UniqueFont font) {
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
  keep = std::move(font);
}

LRESULT PictureWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND:
      surface_.Paint(reinterpret_cast<HDC>(wparam));
      return 1;
    case WM_PAINT: {
      PaintScope paint(hwnd());  // the picture is the whole of it, drawn on erasing
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      OnBackgroundPress(MouseButtonOf(message));
      return 0;
    case WM_ACTIVATE:
      // The focus is still on the control while its window is being deactivated.
      if (LOWORD(wparam) == WA_INACTIVE) focus_.Deactivated(hwnd());
      // Activated, the system gives the focus to the window itself (WM_SETFOCUS below).
      return Window::OnMessage(message, wparam, lparam);
    case WM_SETFOCUS:
      focus_.HandOn(hwnd());
      return 0;
    case WM_COMMAND:
      // A popup menu reports its choice to the window it was opened from.
      if (const auto command = MenuCommandOf(wparam, lparam)) {
        events_.Run(*command);
        return 0;
      }
      if (lparam) {
        OnControl(LOWORD(wparam), HIWORD(wparam));
        return 0;
      }
      return Window::OnMessage(message, wparam, lparam);
    default:
      return Window::OnMessage(message, wparam, lparam);
  }
}

int MouseButtonOf(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
      return 1;
    case WM_RBUTTONDOWN:
      return 2;
    case WM_MBUTTONDOWN:
      return 4;
    default:
      return 0;
  }
}

void DragWithMouse(HWND hwnd) {
  ReleaseCapture();
  // A quick click is over before its press is handled. Started then, a move that a window
  // manager carries out (as under X) would follow the pointer until the next click.
  MSG release;
  const int button = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
  if (PeekMessageW(&release, nullptr, WM_LBUTTONUP, WM_LBUTTONUP, PM_NOREMOVE) ||
      GetAsyncKeyState(button) >= 0) {
    return;
  }
  SendMessageA(hwnd, WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

}  // namespace sorane
