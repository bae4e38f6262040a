// Text keys over SetWindowLongA: the tray is built on them. New code: core/window_subclass_win32.h
#include "ui/tray/tray_message_hook_win32.h"

#include <type_traits>

#include "core/system_entry.h"

namespace sorane {
namespace {

static_assert(std::is_same_v<HWND, WindowHandle>, "window-free code must hold real handles");

class Win32WindowProcs final : public WindowProcApi {
 public:
  std::intptr_t SetWindowProc(WindowHandle hWnd, std::intptr_t procedure) override {
    return SetWindowLongA(hWnd, GWL_WNDPROC, static_cast<LONG>(procedure));
  }
  std::intptr_t CallWindowProc(std::intptr_t procedure, WindowHandle hWnd, std::uint32_t uMsg,
                               std::uintptr_t wParam, std::intptr_t lParam) override {
    return CallWindowProcA(reinterpret_cast<WNDPROC>(procedure), hWnd, uMsg, wParam, lParam);
  }
};

TrayHookRegistry& TheRegistry() {
  static Win32WindowProcs procs;
  static TrayHookRegistry registry(procs, reinterpret_cast<std::intptr_t>(&TrayHookProc));
  return registry;
}

}  // namespace

// Registering only grows a small vector; should that fail, the object simply stays
// unhooked, as the registry's errors are passed over.
void HookTrayMessages(TrayHookTarget& object) {
  GuardedEntry([&] { TheRegistry().Hook(object); });
}

void UnhookTrayMessages(TrayHookTarget& object) {
  GuardedEntry([&] { TheRegistry().Unhook(object); });
}

LRESULT CALLBACK TrayHookProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) noexcept {
  return GuardedEntry(LRESULT{0},
                      [&] { return TheRegistry().Deliver(hWnd, uMsg, wParam, lParam); });
}

}  // namespace sorane
