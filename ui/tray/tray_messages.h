#pragma once
// The shell's notifications for a tray icon: it sends the icon's callback message with the
// mouse message in lParam.
#include <cstdint>

#include "ui/tray/tray_events.h"

namespace sorane {

inline constexpr std::uint32_t kTrayCallbackMessage = 0x0400 + 1;  // WM_USER + 1

// The mouse messages the shell passes in lParam (WM_MOUSEMOVE ... WM_MBUTTONDBLCLK).
enum MouseMessage : std::intptr_t {
  kMouseMove = 0x0200,
  kLButtonDown = 0x0201,
  kLButtonUp = 0x0202,
  kLButtonDblClk = 0x0203,
  kRButtonDown = 0x0204,
  kRButtonUp = 0x0205,
  kRButtonDblClk = 0x0206,
  kMButtonDown = 0x0207,
  kMButtonUp = 0x0208,
  kMButtonDblClk = 0x0209,
};

// Raises the events for one mouse message. A left double-click arrives as down, up,
// double-click, up and raises one Click: double_click_seen (the icon's own flag) swallows the
// Click of the release that follows it. Gives 0 for a message of the table, -1 for any
// other, which the window's own procedure then gets.
std::intptr_t TrayMouseMessage(std::intptr_t mouse_message, bool& double_click_seen,
                               TrayEvents& events);

}  // namespace sorane
