#pragma once
// Text keys over SetWindowLongA: the tray is built on them. New code: core/window_subclass_win32.h
//
// The one registry of the windows whose messages the tray icon takes, for the whole run, over the real SetWindowLongA(GWL_WNDPROC) and CallWindowProcA (Windows only).
#include <windows.h>

#include "ui/tray/tray_hook_registry.h"

namespace sorane {

void HookTrayMessages(TrayHookTarget& object);
void UnhookTrayMessages(TrayHookTarget& object);
// The window procedure installed for every hooked window.
LRESULT CALLBACK TrayHookProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) noexcept;

}  // namespace sorane
