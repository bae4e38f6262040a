#include "ui/windows/display_scale_win32.h"

#include "ui/windows/controls_win32.h"

namespace sorane {
namespace {

// Both are newer than Vista: looked up where they exist, never imported.
using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI

GetDpiForWindowFunction DpiForWindow() {
  static const auto function = reinterpret_cast<GetDpiForWindowFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  return function;
}

// Windows 8.1 and the first releases of 10 have the monitor's scale only in shcore.dll,
// loaded from the system folder when it is first needed.
GetDpiForMonitorFunction DpiForMonitor() {
  static const GetDpiForMonitorFunction function = []() -> GetDpiForMonitorFunction {
    wchar_t path[MAX_PATH];
    const UINT length = GetSystemDirectoryW(path, MAX_PATH);
    if (length == 0 || length + 12 >= MAX_PATH) return nullptr;
    lstrcatW(path, L"\\shcore.dll");
    HMODULE shcore = LoadLibraryExW(path, nullptr, 0);
    if (!shcore) return nullptr;
    return reinterpret_cast<GetDpiForMonitorFunction>(
        reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")));
  }();
  return function;
}

int Sane(UINT dpi) { return dpi >= 48 && dpi <= 960 ? static_cast<int>(dpi) : 0; }

BOOL CALLBACK AddWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM areas) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (GetMonitorInfoW(monitor, &info)) {
    const RECT& r = info.rcWork;
    reinterpret_cast<std::vector<PixelRect>*>(areas)->push_back(
        {r.left, r.top, r.right - r.left, r.bottom - r.top});
  }
  return TRUE;
}

}  // namespace

int SystemDpi() {
  // Fixed for the session: Windows changes it only when the user signs in again.
  static const int system_dpi = [] {
    const int dpi = GetDeviceCaps(WindowDc(nullptr).get(), LOGPIXELSY);
    return Sane(static_cast<UINT>(dpi)) ? dpi : kBaseDpi;
  }();
  return system_dpi;
}

int WindowDpi(HWND window) {
  if (auto function = DpiForWindow()) {
    if (const int dpi = Sane(function(window))) return dpi;
  }
  if (auto function = DpiForMonitor()) {
    UINT x = 0, y = 0;
    HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
    if (SUCCEEDED(function(monitor, kEffectiveDpi, &x, &y)) && Sane(y)) return static_cast<int>(y);
  }
  return SystemDpi();
}

std::vector<PixelRect> MonitorWorkAreas() {
  std::vector<PixelRect> areas;
  EnumDisplayMonitors(nullptr, nullptr, &AddWorkArea, reinterpret_cast<LPARAM>(&areas));
  return areas;
}

}  // namespace sorane
