#pragma once
// Values of the Windows API that window-free code needs, so that it builds and is tested
// without <windows.h>. core/platform_constants_win32.cpp checks each against the real
// headers when the Windows build compiles.
#include <cstddef>
#include <cstdint>

namespace sorane {

// Virtual-key codes (VK_SHIFT, VK_CONTROL, VK_DELETE).
inline constexpr int kVkShift = 0x10;
inline constexpr int kVkControl = 0x11;
inline constexpr int kVkDelete = 0x2E;

// Window messages: the first one free for a program's own use (WM_USER), and the mouse
// messages a tray icon's callback carries in lParam (WM_MOUSEMOVE ... WM_MBUTTONDBLCLK).
inline constexpr std::uint32_t kWmUser = 0x0400;
inline constexpr std::intptr_t kWmMouseMove = 0x0200;
inline constexpr std::intptr_t kWmLButtonDown = 0x0201;
inline constexpr std::intptr_t kWmLButtonUp = 0x0202;
inline constexpr std::intptr_t kWmLButtonDblClk = 0x0203;
inline constexpr std::intptr_t kWmRButtonDown = 0x0204;
inline constexpr std::intptr_t kWmRButtonUp = 0x0205;
inline constexpr std::intptr_t kWmRButtonDblClk = 0x0206;
inline constexpr std::intptr_t kWmMButtonDown = 0x0207;
inline constexpr std::intptr_t kWmMButtonUp = 0x0208;
inline constexpr std::intptr_t kWmMButtonDblClk = 0x0209;

// Characters of a tray icon's tooltip field in the original NOTIFYICONDATA (szTip), which
// the icon fills: the shell of every Windows version reads at least this many.
inline constexpr std::size_t kTrayTipChars = 64;

}  // namespace sorane
