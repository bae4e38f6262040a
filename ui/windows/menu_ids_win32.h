#pragma once
// The identifier a menu item carries in WM_COMMAND: its command's number after a base that
// no control uses.
#include <windows.h>

#include <optional>

#include "ui/input/commands.h"

namespace sorane {

inline constexpr UINT kFirstMenuId = 1000;

constexpr UINT MenuId(Command command) { return kFirstMenuId + static_cast<UINT>(command); }

// The command of a WM_COMMAND that a popup menu sent (no control, notification 0), if any.
inline std::optional<Command> MenuCommandOf(WPARAM wparam, LPARAM lparam) {
  if (lparam != 0 || HIWORD(wparam) != 0) return std::nullopt;
  const UINT id = LOWORD(wparam);
  if (id < MenuId(Command::Play) || id > MenuId(kLastMenuCommand)) return std::nullopt;
  return static_cast<Command>(id - kFirstMenuId);
}

}  // namespace sorane
