#pragma once
// Text keys over SetWindowLongA: the tray is built on them. New code: core/window_subclass_win32.h
//
// The registry behind tray_message_hook: objects that want the messages of a window, and the
// windows whose procedure has been replaced to deliver them. Both collections are keyed by
// the decimal text of the address or handle and keep insertion order, which is the order
// objects get to see a message.
//
// The registry reaches an object only through the three members of TrayHookTarget. The
// first object on a window hooks it and keeps the window's own procedure; objects that
// join later share the hook. When the keeper leaves while others remain, it hands the
// procedure to the first of them, and the last one to leave puts it back.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/tray/window_handle.h"

namespace sorane {

class TrayHookTarget {
 public:
  virtual WindowHandle hWnd() const = 0;
  // The window procedure in place before the hook; 0 while another object keeps it.
  virtual std::intptr_t PreWndProcAddress() const = 0;
  virtual void PreWndProcAddress(std::intptr_t address) = 0;
  // 0: handled, the message goes no further; -1: not handled.
  virtual std::intptr_t WindowProc(WindowHandle hWnd, std::uint32_t iMsg, std::uintptr_t wParam,
                                   std::intptr_t lParam) = 0;

 protected:
  ~TrayHookTarget() = default;
};

// SetWindowLongA(GWL_WNDPROC) and CallWindowProcA.
class WindowProcApi {
 public:
  virtual ~WindowProcApi() = default;
  // Installs `procedure` and returns the one it replaces.
  virtual std::intptr_t SetWindowProc(WindowHandle hWnd, std::intptr_t procedure) = 0;
  virtual std::intptr_t CallWindowProc(std::intptr_t procedure, WindowHandle hWnd,
                                       std::uint32_t uMsg, std::uintptr_t wParam,
                                       std::intptr_t lParam) = 0;
};

class TrayHookRegistry {
 public:
  // `hook_proc` is the address of the window procedure that calls Deliver.
  TrayHookRegistry(WindowProcApi& api, std::intptr_t hook_proc);

  // Registering an object twice, or removing one that is not registered, does nothing.
  void Hook(TrayHookTarget& object);
  void Unhook(TrayHookTarget& object);

  // Offers the message to the window's objects in registration order until one handles
  // it; unhandled, it goes to the window's own procedure.
  std::intptr_t Deliver(WindowHandle hWnd, std::uint32_t uMsg, std::uintptr_t wParam,
                        std::intptr_t lParam);

  bool IsRegistered(const TrayHookTarget& object) const;
  bool IsHooked(WindowHandle hWnd) const;

 private:
  struct ObjectEntry {
    std::string key;
    TrayHookTarget* object;
  };
  struct WindowEntry {
    std::string key;
    WindowHandle hWnd;
  };

  WindowProcApi& api_;
  std::intptr_t hook_proc_;
  std::vector<ObjectEntry> objects_;
  std::vector<WindowEntry> hooked_windows_;
};

}  // namespace sorane
