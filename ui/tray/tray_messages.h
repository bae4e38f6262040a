#pragma once
// The shell's notifications for a tray icon: it sends the icon's callback message with the
// mouse message in lParam.
#include <cstdint>

#include "core/platform_constants.h"
#include "ui/tray/tray_events.h"

namespace sorane {

inline constexpr std::uint32_t kTrayCallbackMessage = kWmUser + 1;

// Raises the events for one mouse message. A left double-click arrives as down, up,
// double-click, up and raises one Click: DblClickSeen (the icon's own flag) swallows the
// Click of the release that follows it. Gives 0 for a message of the table, -1 for any
// other, which the window's own procedure then gets.
std::intptr_t TrayMouseMessage(std::intptr_t lParam, bool& DblClickSeen, TrayEvents& events);

}  // namespace sorane
