/*
 * Ties the program's one registry to the Win32 calls. Windows calls SubClassProc for a hooked
 * window, the registry offers the message to its objects, and a message left unhandled returns
 * through Win32WindowProcs to the window's former procedure. Adding, removing and message handling
 * run under GuardedEntry, so that no exception reaches a destructor or Windows itself.
 */
#include "ui/tray/subclass_hook.h"

#include <type_traits>

#include "core/system_entry.h"

namespace sorane::subclass_hook {
namespace {

static_assert(std::is_same_v<HWND, WindowHandle>, "window-free code must hold real handles");

class Win32WindowProcs final : public WindowProcApi {
 public:
  std::intptr_t SetWindowProc(WindowHandle hWnd, std::intptr_t procedure) override {
    return SetWindowLongA(hWnd, GWL_WNDPROC, static_cast<LONG>(procedure));
  }
  std::intptr_t CallWindowProc(std::intptr_t procedure, WindowHandle hWnd, std::uint32_t uMsg,
                               std::uintptr_t wParam, std::intptr_t lParam) override {
    // The value SetWindowLongA returned may be a special handle instead of a plain address, so it
    // must go through CallWindowProcA and not be called directly.
    return CallWindowProcA(reinterpret_cast<WNDPROC>(procedure), hWnd, uMsg, wParam, lParam);
  }
};

SubClassRegistry& TheRegistry() {
  // Declared before the registry, which holds a reference to it, and so destroyed after it.
  static Win32WindowProcs procs;
  static SubClassRegistry registry(procs, reinterpret_cast<std::intptr_t>(&SubClassProc));
  return registry;
}

}  // namespace

// Registering only grows a small vector; should that fail, the object simply stays
// unhooked, as the registry's errors are passed over.
void AddSubClass(SubClassTarget& object) {
  GuardedEntry([&] { TheRegistry().AddSubClass(object); });
}

void DeleteSubClass(SubClassTarget& object) {
  GuardedEntry([&] { TheRegistry().DeleteSubClass(object); });
}

LRESULT CALLBACK SubClassProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) noexcept {
  return GuardedEntry(LRESULT{0},
                      [&] { return TheRegistry().SubClassProc(hWnd, uMsg, wParam, lParam); });
}

const SubClassRegistry& Registry() { return TheRegistry(); }

}  // namespace sorane::subclass_hook
