#pragma once
// What the system says of the display's scale and its monitors. The player declares itself
// aware of each monitor's scale (its manifest), so it is never stretched as a bitmap and
// draws itself at the scale of the monitor its main window is on.
#include <windows.h>

#include <vector>

#include "ui/layout/geometry.h"

namespace sorane {

// WM_DPICHANGED: sent from Windows 8.1 on to a window moved onto a monitor of another scale;
// the headers declare it only for builds that need 7 or later, and the player runs on Vista.
inline constexpr UINT kWmDpiChanged = 0x02E0;

// The scale that was in force when the session began: the one twips of the settings file
// are counted at, the one the shell draws the notification area at.
int SystemDpi();
// The scale of the monitor the window is on (the system's on Windows before 8.1).
int WindowDpi(HWND window);
// The work areas of all monitors (the screen less the taskbar and docked bars).
std::vector<PixelRect> MonitorWorkAreas();

}  // namespace sorane
