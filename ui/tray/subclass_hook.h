#pragma once
// The one registry of hooked windows of the program (mdlSubClass), for the whole run, over
// the real SetWindowLongA(GWL_WNDPROC) and CallWindowProcA (Windows only).
#include <windows.h>

#include "ui/tray/subclass_registry.h"

namespace sorane::subclass_hook {

void AddSubClass(SubClassTarget& object);
void DeleteSubClass(SubClassTarget& object);
// The window procedure installed for every hooked window.
LRESULT CALLBACK SubClassProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) noexcept;

const SubClassRegistry& Registry();

}  // namespace sorane::subclass_hook
