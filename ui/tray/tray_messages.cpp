/*
 * Translates one mouse message into calls on the holder; the only state between messages is the
 * caller's double_click_seen.
 */
#include "ui/tray/tray_messages.h"

namespace sorane {
namespace {

constexpr std::int16_t kLeft = 1;
constexpr std::int16_t kRight = 2;
constexpr std::int16_t kMiddle = 4;

}  // namespace

std::intptr_t TrayMouseMessage(std::intptr_t mouse_message, bool& double_click_seen,
                               TrayEvents& events) {
  switch (mouse_message) {
    case kMouseMove:
      events.MouseMove();
      break;
    case kLButtonDown:
      events.MouseDown(kLeft);
      break;
    case kLButtonUp:
      events.MouseUp(kLeft);
      // In a double-click the first release raises Click, the second finds the flag set and raises
      // only MouseUp. Clearing it afterwards lets the next single click count.
      if (!double_click_seen) events.Click();
      double_click_seen = false;
      break;
    case kLButtonDblClk:
      // The second press comes as this message alone, so it raises no MouseDown, though its
      // release raises MouseUp.
      events.DblClick();
      double_click_seen = true;
      break;
    case kRButtonDown:
      events.MouseDown(kRight);
      break;
    case kRButtonUp:
      events.MouseUp(kRight);
      break;
    case kMButtonDown:
      events.MouseDown(kMiddle);
      break;
    case kMButtonUp:
      events.MouseUp(kMiddle);
      break;
    case kRButtonDblClk:
    // No event, yet handled: the result is 0, not -1.
    case kMButtonDblClk:
      break;
    default:
      return -1;
  }
  return 0;
}

}  // namespace sorane
