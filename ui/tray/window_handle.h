#pragma once
// A window handle in window-free code. It is the very type the Windows headers call HWND
// (they declare it as a pointer to the incomplete struct HWND__), so the registry and the
// tray icon pass handles around unchanged, and native tests can make up their own.
#include <cstdint>

struct HWND__;

namespace sorane {

using WindowHandle = HWND__*;

inline WindowHandle MakeWindowHandle(std::uintptr_t value) {
  return reinterpret_cast<WindowHandle>(value);
}

}  // namespace sorane
