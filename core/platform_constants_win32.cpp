// The window-free copies of platform values, checked against the Windows headers: a copy
// that drifted would stop the Windows build here.
#include <windows.h>
#include <shellapi.h>

#include <cstddef>

#include "core/platform_constants.h"

namespace sorane {

static_assert(kVkShift == VK_SHIFT);
static_assert(kVkControl == VK_CONTROL);
static_assert(kVkDelete == VK_DELETE);

static_assert(kWmUser == WM_USER);
static_assert(kWmMouseMove == WM_MOUSEMOVE);
static_assert(kWmLButtonDown == WM_LBUTTONDOWN);
static_assert(kWmLButtonUp == WM_LBUTTONUP);
static_assert(kWmLButtonDblClk == WM_LBUTTONDBLCLK);
static_assert(kWmRButtonDown == WM_RBUTTONDOWN);
static_assert(kWmRButtonUp == WM_RBUTTONUP);
static_assert(kWmRButtonDblClk == WM_RBUTTONDBLCLK);
static_assert(kWmMButtonDown == WM_MBUTTONDOWN);
static_assert(kWmMButtonUp == WM_MBUTTONUP);
static_assert(kWmMButtonDblClk == WM_MBUTTONDBLCLK);

// The first NOTIFYICONDATA ends right after a tip of this many characters.
static_assert(NOTIFYICONDATAA_V1_SIZE ==
              offsetof(NOTIFYICONDATAA, szTip) + kTrayTipChars * sizeof(CHAR));

}  // namespace sorane
