// The window-free code of ui/ keeps its own copies of a few platform numbers, so that it
// builds and is tested without <windows.h>; here they are held to the platform's values.
#include <windows.h>

#include "ui/input/hotkey_poll.h"
#include "ui/input/key_dispatch.h"
#include "ui/tray/tray_messages.h"

namespace sorane {

static_assert(kVkDelete == VK_DELETE);
static_assert(kVkShift == VK_SHIFT && kVkControl == VK_CONTROL);
// The windows' key-down handlers get these bits, as a form's KeyDown event does.
static_assert(kShiftDown == 1 && kCtrlDown == 2 && kAltDown == 4);

static_assert(kTrayCallbackMessage == WM_USER + 1);
static_assert(kMouseMove == WM_MOUSEMOVE && kLButtonDown == WM_LBUTTONDOWN &&
              kLButtonUp == WM_LBUTTONUP && kLButtonDblClk == WM_LBUTTONDBLCLK &&
              kRButtonDown == WM_RBUTTONDOWN && kRButtonUp == WM_RBUTTONUP &&
              kRButtonDblClk == WM_RBUTTONDBLCLK && kMButtonDown == WM_MBUTTONDOWN &&
              kMButtonUp == WM_MBUTTONUP && kMButtonDblClk == WM_MBUTTONDBLCLK);

}  // namespace sorane
