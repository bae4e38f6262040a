#include "ui/tray/tray_messages.h"

namespace sorane {
namespace {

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

constexpr std::int16_t kLeft = 1;
constexpr std::int16_t kRight = 2;
constexpr std::int16_t kMiddle = 4;

}  // namespace

std::intptr_t TrayMouseMessage(std::intptr_t lParam, bool& DblClickSeen, TrayEvents& events) {
  switch (lParam) {
    case kMouseMove: events.MouseMove(); break;
    case kLButtonDown: events.MouseDown(kLeft); break;
    case kLButtonUp:
      events.MouseUp(kLeft);
      if (!DblClickSeen) events.Click();
      DblClickSeen = false;
      break;
    case kLButtonDblClk:
      events.DblClick();
      DblClickSeen = true;
      break;
    case kRButtonDown: events.MouseDown(kRight); break;
    case kRButtonUp: events.MouseUp(kRight); break;
    case kMButtonDown: events.MouseDown(kMiddle); break;
    case kMButtonUp: events.MouseUp(kMiddle); break;
    case kRButtonDblClk:
    case kMButtonDblClk: break;
    default: return -1;
  }
  return 0;
}

}  // namespace sorane
