// What any program of the player's kind pays to show a window: a borderless window, with
// the sound and codec libraries loaded at start (the player itself binds them only when a
// track is first opened). The yardstick of scripts/bench-startup.sh; not a test.
#include <windows.h>
#include <mmreg.h>
#include <mmsystem.h>
#include <msacm.h>

namespace {

LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  // Referenced, so that both libraries are loaded at start.
  volatile auto keep_winmm = &waveOutGetNumDevs;
  volatile auto keep_acm = &acmGetVersion;
  (void)keep_winmm;
  (void)keep_acm;
  WNDCLASSW wc{};
  wc.lpfnWndProc = &Procedure;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
  wc.lpszClassName = L"MinimalWindow";
  RegisterClassW(&wc);
  HWND hwnd = CreateWindowExW(WS_EX_TOOLWINDOW, wc.lpszClassName, L"minimal", WS_POPUP, 0, 0, 290,
                              120, nullptr, nullptr, instance, nullptr);
  ShowWindow(hwnd, SW_SHOW);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
