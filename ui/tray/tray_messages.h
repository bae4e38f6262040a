#pragma once
// The shell's notifications for a tray icon: it sends the icon's callback message with the
// mouse message in lParam.
#include <cstdint>

#include "core/platform_constants.h"
#include "ui/tray/tray_events.h"

namespace sorane {

inline constexpr std::uint32_t kTrayCallbackMessage = kWmUser + 1;

// The mouse messages the shell passes in lParam (WM_MOUSEMOVE ... WM_MBUTTONDBLCLK).
enum MouseMessage : std::intptr_t {
  kMouseMove = kWmMouseMove,
  kLButtonDown = kWmLButtonDown,
  kLButtonUp = kWmLButtonUp,
  kLButtonDblClk = kWmLButtonDblClk,
  kRButtonDown = kWmRButtonDown,
  kRButtonUp = kWmRButtonUp,
  kRButtonDblClk = kWmRButtonDblClk,
  kMButtonDown = kWmMButtonDown,
  kMButtonUp = kWmMButtonUp,
  kMButtonDblClk = kWmMButtonDblClk,
};

// Raises the events for one mouse message. A left double-click arrives as down, up,
// double-click, up and raises one Click: double_click_seen (the icon's own flag) swallows the
// Click of the release that follows it. Gives 0 for a message of the table, -1 for any
// other, which the window's own procedure then gets.
std::intptr_t TrayMouseMessage(std::intptr_t mouse_message, bool& double_click_seen,
                               TrayEvents& events);

}  // namespace sorane
