#pragma once
// Subclassing of child controls through the system's common-controls library. Its three
// functions are resolved by ordinal: the comctl32 of older Windows exports them only that
// way, so an import by name would keep the player from starting there.
#include <windows.h>

namespace sorane {

using SubclassProcedure = LRESULT(CALLBACK*)(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);

bool SubclassWindow(HWND hwnd, SubclassProcedure procedure, UINT_PTR id, DWORD_PTR data);
bool UnsubclassWindow(HWND hwnd, SubclassProcedure procedure, UINT_PTR id);
// Passes a message on to the next procedure of the chain.
LRESULT CallNextSubclass(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace sorane
