#pragma once
// Form4: never shown. It holds the hidden list of full paths and the two popup menus, the
// main menu (mnuMenu) and the list menu (mnuMenu2).
#include <optional>

#include "ui/commands.h"
#include "core/win32_handles.h"
#include "ui/window.h"

namespace sorane {

class HolderWindow final : public Window {
 public:
  ~HolderWindow() override { Destroy(); }
  bool Create();
  HWND List1() const;
  HMENU mnuMenu() const { return main_menu_.get(); }
  HMENU mnuMenu2() const { return list_menu_.get(); }

  bool Checked(Command item) const;
  void SetChecked(Command item, bool checked);

 private:
  UniqueMenu main_menu_;
  UniqueMenu list_menu_;
};

// The identifier a menu item carries in WM_COMMAND, and back.
UINT MenuId(Command command);
std::optional<Command> CommandOfMenuId(UINT id);

}  // namespace sorane
