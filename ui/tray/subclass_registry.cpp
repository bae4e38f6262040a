#include "ui/tray/subclass_registry.h"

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

SubClassRegistry::SubClassRegistry(WindowProcApi& api, std::intptr_t sub_class_proc)
    : api_(api), sub_class_proc_(sub_class_proc) {}

void SubClassRegistry::AddSubClass(SubClassTarget& object) {
  const std::string object_key = KeyOf(&object);
  if (FindKey(SubClassObjects, object_key) != SubClassObjects.end()) return;
  SubClassObjects.push_back({object_key, &object});
  const WindowHandle window = object.hWnd();
  const std::string window_key = KeyOf(window);
  if (FindKey(SubClassWindows, window_key) != SubClassWindows.end()) return;
  SubClassWindows.push_back({window_key, window});
  object.PreWndProcAddress(api_.SetWindowProc(window, sub_class_proc_));
}

void SubClassRegistry::DeleteSubClass(SubClassTarget& object) {
  const auto found = FindKey(SubClassObjects, KeyOf(&object));
  if (found == SubClassObjects.end()) return;
  SubClassObjects.erase(found);
  const WindowHandle window = object.hWnd();
  for (const ObjectEntry& other : SubClassObjects) {
    if (other.object->hWnd() == window) {
      if (object.PreWndProcAddress() != 0) {
        other.object->PreWndProcAddress(object.PreWndProcAddress());
      }
      return;
    }
  }
  api_.SetWindowProc(window, object.PreWndProcAddress());
  if (const auto hooked = FindKey(SubClassWindows, KeyOf(window));
      hooked != SubClassWindows.end()) {
    SubClassWindows.erase(hooked);
  }
}

std::intptr_t SubClassRegistry::SubClassProc(WindowHandle hWnd, std::uint32_t uMsg,
                                             std::uintptr_t wParam, std::intptr_t lParam) {
  std::intptr_t result = 0;
  std::intptr_t previous = 0;
  // By index and by pointer: an object may leave the registry, even cease to exist, from
  // inside its own WindowProc (the Exit command chosen from the tray's menu ends the run
  // while the menu's message is still being handled).
  for (std::size_t i = 0; i < SubClassObjects.size(); ++i) {
    SubClassTarget* const object = SubClassObjects[i].object;
    if (object->hWnd() != hWnd) continue;
    const std::intptr_t before = object->PreWndProcAddress();
    result = object->WindowProc(hWnd, uMsg, wParam, lParam);
    const bool still_here = i < SubClassObjects.size() && SubClassObjects[i].object == object;
    const std::intptr_t own = still_here ? object->PreWndProcAddress() : before;
    if (own != 0) previous = own;
    if (result == 0) break;
    if (!still_here) --i;  // the next object has moved into this slot
  }
  if (result == -1) result = api_.CallWindowProc(previous, hWnd, uMsg, wParam, lParam);
  return result;
}

bool SubClassRegistry::IsRegistered(const SubClassTarget& object) const {
  return std::any_of(SubClassObjects.begin(), SubClassObjects.end(),
                     [&](const ObjectEntry& entry) { return entry.object == &object; });
}

bool SubClassRegistry::IsHooked(WindowHandle hWnd) const {
  return std::any_of(SubClassWindows.begin(), SubClassWindows.end(),
                     [&](const WindowEntry& entry) { return entry.hWnd == hWnd; });
}

}  // namespace sorane
