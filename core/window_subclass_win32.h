#pragma once
// New code subclasses here; the tray alone has a SetWindowLongA hook (ui/tray/tray_hook_registry.h)
//
// Subclassing of child controls: procedures chained in front of a control's own, the one
// added last called first, each passing a message on with CallNextSubclass. The calls and
// their order are those of the common controls' SetWindowSubclass, but the chain is kept in
// the process: there every message looks its chain up in a window property, which under
// Wine is a round trip to the server (0.1-1 ms), and a list box that takes 1,000 items then
// needs a second to do it.
#include <windows.h>

namespace sorane {

using SubclassProcedure = LRESULT(CALLBACK*)(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);

// Adding a (procedure, id) pair that is already there only changes its data.
bool SubclassWindow(HWND hwnd, SubclassProcedure procedure, UINT_PTR id, DWORD_PTR data);
bool UnsubclassWindow(HWND hwnd, SubclassProcedure procedure, UINT_PTR id);
// Passes a message on to the next procedure of the chain.
LRESULT CallNextSubclass(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace sorane
