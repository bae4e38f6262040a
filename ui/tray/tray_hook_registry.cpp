// Text keys over SetWindowLongA: the tray is built on them. New code: core/window_subclass_win32.h
#include "ui/tray/tray_hook_registry.h"

#include <algorithm>

namespace sorane {
namespace {

// Keys are the signed decimal text of the address, as a 32-bit program sees it.
std::string KeyOf(const void* address) {
  return std::to_string(reinterpret_cast<std::intptr_t>(address));
}

template <typename Entries>
auto FindKey(Entries& entries, const std::string& key) {
  return std::find_if(entries.begin(), entries.end(),
                      [&](const auto& entry) { return entry.key == key; });
}

}  // namespace

TrayHookRegistry::TrayHookRegistry(WindowProcApi& api, std::intptr_t hook_proc)
    : api_(api), hook_proc_(hook_proc) {}

void TrayHookRegistry::Hook(TrayHookTarget& object) {
  const std::string object_key = KeyOf(&object);
  if (FindKey(objects_, object_key) != objects_.end()) return;
  objects_.push_back({object_key, &object});
  const WindowHandle window = object.hWnd();
  const std::string window_key = KeyOf(window);
  if (FindKey(hooked_windows_, window_key) != hooked_windows_.end()) return;
  hooked_windows_.push_back({window_key, window});
  object.PreWndProcAddress(api_.SetWindowProc(window, hook_proc_));
}

void TrayHookRegistry::Unhook(TrayHookTarget& object) {
  const auto found = FindKey(objects_, KeyOf(&object));
  if (found == objects_.end()) return;
  objects_.erase(found);
  const WindowHandle window = object.hWnd();
  for (const ObjectEntry& other : objects_) {
    if (other.object->hWnd() == window) {
      if (object.PreWndProcAddress() != 0) {
        other.object->PreWndProcAddress(object.PreWndProcAddress());
      }
      return;
    }
  }
  api_.SetWindowProc(window, object.PreWndProcAddress());
  if (const auto hooked = FindKey(hooked_windows_, KeyOf(window));
      hooked != hooked_windows_.end()) {
    hooked_windows_.erase(hooked);
  }
}

std::intptr_t TrayHookRegistry::Deliver(WindowHandle hWnd, std::uint32_t uMsg,
                                        std::uintptr_t wParam, std::intptr_t lParam) {
  std::intptr_t result = 0;
  std::intptr_t previous = 0;
  // By index and by pointer: an object may leave the registry, even cease to exist, from
  // inside its own WindowProc (the Exit command chosen from the tray's menu ends the run
  // while the menu's message is still being handled).
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    TrayHookTarget* const object = objects_[i].object;
    if (object->hWnd() != hWnd) continue;
    const std::intptr_t before = object->PreWndProcAddress();
    result = object->WindowProc(hWnd, uMsg, wParam, lParam);
    const bool still_here = i < objects_.size() && objects_[i].object == object;
    const std::intptr_t own = still_here ? object->PreWndProcAddress() : before;
    if (own != 0) previous = own;
    if (result == 0) break;
    if (!still_here) --i;  // the next object has moved into this slot
  }
  if (result == -1) result = api_.CallWindowProc(previous, hWnd, uMsg, wParam, lParam);
  return result;
}

bool TrayHookRegistry::IsRegistered(const TrayHookTarget& object) const {
  return std::any_of(objects_.begin(), objects_.end(),
                     [&](const ObjectEntry& entry) { return entry.object == &object; });
}

bool TrayHookRegistry::IsHooked(WindowHandle hWnd) const {
  return std::any_of(hooked_windows_.begin(), hooked_windows_.end(),
                     [&](const WindowEntry& entry) { return entry.hWnd == hWnd; });
}

}  // namespace sorane
