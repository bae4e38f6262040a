/*
 * Forwards the three subclassing calls to comctl32 through function pointers that are looked up on
 * the first call and kept in one static CommonControls. A pointer that could not be found stays
 * null, and the forwarding function then answers with a fallback instead of calling through it.
 */
#include "core/window_subclass.h"

namespace sorane {
namespace {

struct CommonControls {
  using Set = BOOL(WINAPI*)(HWND, SubclassProcedure, UINT_PTR, DWORD_PTR);
  using Remove = BOOL(WINAPI*)(HWND, SubclassProcedure, UINT_PTR);
  using Next = LRESULT(WINAPI*)(HWND, UINT, WPARAM, LPARAM);
  Set set = nullptr;
  Remove remove = nullptr;
  Next next = nullptr;

  CommonControls() {
    // Kept loaded on purpose of the pointers below, which are valid only while the library stays
    // mapped.
    HMODULE comctl = LoadLibraryW(L"comctl32.dll");
    if (!comctl) return;
    set = reinterpret_cast<Set>(reinterpret_cast<void*>(GetProcAddress(comctl, MAKEINTRESOURCEA(410))));
    remove = reinterpret_cast<Remove>(reinterpret_cast<void*>(GetProcAddress(comctl, MAKEINTRESOURCEA(412))));
    next = reinterpret_cast<Next>(reinterpret_cast<void*>(GetProcAddress(comctl, MAKEINTRESOURCEA(413))));
  }
};

const CommonControls& Functions() {
  static const CommonControls functions;
  return functions;
}

}  // namespace

bool SubclassWindow(HWND hwnd, SubclassProcedure procedure, UINT_PTR id, DWORD_PTR data) {
  return Functions().set && Functions().set(hwnd, procedure, id, data);
}

bool UnsubclassWindow(HWND hwnd, SubclassProcedure procedure, UINT_PTR id) {
  return Functions().remove && Functions().remove(hwnd, procedure, id);
}

LRESULT CallNextSubclass(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // Without the library's function the message still gets the system's default handling.
  return Functions().next ? Functions().next(hwnd, message, wparam, lparam)
                          : DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace sorane
