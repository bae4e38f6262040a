#include "ui/windows/holder_window_win32.h"

#include "ui/windows/control_ids.h"
#include "ui/windows/controls_win32.h"
#include "ui/input/menu_items.h"
#include "ui/windows/menu_ids_win32.h"

namespace sorane {
namespace {

template <std::size_t N>
HMENU BuildPopup(const std::array<MenuItem, N>& items) {
  HMENU menu = CreatePopupMenu();
  if (!menu) return nullptr;
  for (const MenuItem& item : items) {
    if (item.IsSeparator()) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    } else {
      AppendMenuW(menu, MF_STRING, MenuId(item.command), item.caption);
    }
  }
  return menu;
}

UINT MenuIdOf(MenuMark mark) {
  switch (mark) {
    case MenuMark::AlwaysOnTop:
      return MenuId(Command::ToggleAlwaysOnTop);
    case MenuMark::Random:
      return MenuId(Command::ToggleRandom);
    case MenuMark::Repeat:
      return MenuId(Command::ToggleRepeat);
  }
  return 0;
}

}  // namespace

bool HolderWindow::Create() {
  if (!CreateBorderless(L"SoraneForm4", L"Form4", 100, 100, nullptr)) return false;
  // Single selection, never sorted: items stay in the order they were added.
  if (!CreateChild(hwnd(), ids::kPathList, L"LISTBOX", L"", LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
                   {0, 0, 1500, 1500})) {
    return false;
  }
  main_menu_.reset(BuildPopup(kMainMenuItems));
  list_menu_.reset(BuildPopup(kListMenuItems));
  return main_menu_ && list_menu_;
}

HWND HolderWindow::PathList() const { return GetDlgItem(hwnd(), ids::kPathList); }

bool HolderWindow::Marked(MenuMark mark) const {
  return (GetMenuState(main_menu_.get(), MenuIdOf(mark), MF_BYCOMMAND) & MF_CHECKED) != 0;
}

void HolderWindow::SetMarked(MenuMark mark, bool marked) {
  CheckMenuItem(main_menu_.get(), MenuIdOf(mark),
                MF_BYCOMMAND | (marked ? MF_CHECKED : MF_UNCHECKED));
}

}  // namespace sorane
