#pragma once
// A window that is never shown. It holds the hidden list of full paths and the two popup
// menus, the main menu and the list menu, with the menu's check marks.
#include "core/handles_win32.h"
#include "core/window_parts.h"
#include "ui/windows/window_win32.h"

namespace sorane {

class HolderWindow final : public Window {
 public:
  ~HolderWindow() override { Destroy(); }
  bool Create();
  HWND PathList() const;
  HMENU MainMenu() const { return main_menu_.get(); }
  HMENU ListMenu() const { return list_menu_.get(); }

  bool Marked(MenuMark mark) const;
  void SetMarked(MenuMark mark, bool marked);

 private:
  UniqueMenu main_menu_;
  UniqueMenu list_menu_;
};

}  // namespace sorane
