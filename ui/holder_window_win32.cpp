#include "ui/holder_window.h"

#include "ui/control_ids.h"
#include "ui/controls.h"

namespace sorane {
namespace {

constexpr UINT kFirstMenuId = 1000;

struct MenuItem {
  Command command;
  const wchar_t* caption;  // nullptr: a separator
};

// The shortcut after the tab is a label only: the keys act through the dispatcher, never
// through the menu, so that one key press runs its command once.
const MenuItem kMainMenu[] = {
    {Command::Play, L"再生(&P)\tCtrl+M"},
    {Command::Stop, L"停止(&S)\tCtrl+V"},
    {Command::Prev, L"前トラック(&B)\tCtrl+B"},
    {Command::Next, L"次トラック(&N)\tCtrl+N"},
    {Command::Eject, L"取り出し(&E)\tCtrl+E"},
    {Command::Play, nullptr},
    {Command::Random, L"ランダム再生(&R)\tCtrl+R"},
    {Command::Repeat, L"一曲リピート(&K)\tCtrl+T"},
    {Command::Play, nullptr},
    {Command::Tema, L"常に手前に表示(&A)\tCtrl+Y"},
    {Command::Play, nullptr},
    {Command::View, L"再表示(&F)\tCtrl+F"},
    {Command::Min, L"最小化(&D)\tCtrl+D"},
    {Command::Play, nullptr},
    {Command::Exit, L"終了(&Q)\tCtrl+Q"},
};

const MenuItem kListMenu[] = {
    {Command::AddList, L"曲の追加(&A)\tCtrl+I"},
    {Command::Delate, L"曲の削除(&D)\tDel"},
    {Command::AllDelate, L"全て削除(&Q)\tShift+Del"},
    {Command::Play, nullptr},
    {Command::Open, L"リスト読み込み(&O)\tCtrl+O"},
    {Command::Save, L"リスト書き込み(&S)\tCtrl+S"},
};

template <size_t N>
HMENU BuildPopup(const MenuItem (&items)[N]) {
  HMENU menu = CreatePopupMenu();
  for (const MenuItem& item : items) {
    if (item.caption) {
      AppendMenuW(menu, MF_STRING, MenuId(item.command), item.caption);
    } else {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    }
  }
  return menu;
}

}  // namespace

UINT MenuId(Command command) { return kFirstMenuId + static_cast<UINT>(command); }

std::optional<Command> CommandOfMenuId(UINT id) {
  if (id < MenuId(Command::Play) || id > MenuId(Command::Save)) return std::nullopt;
  return static_cast<Command>(id - kFirstMenuId);
}

bool HolderWindow::Create() {
  if (!CreateBorderless(L"SoraneForm4", L"Form4", 100, 100, nullptr)) return false;
  // Single selection, never sorted: items stay in the order they were added.
  CreateChild(hwnd(), ids::kList1, L"LISTBOX", L"", LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
              {0, 0, 1500, 1500});
  main_menu_.reset(BuildPopup(kMainMenu));
  list_menu_.reset(BuildPopup(kListMenu));
  return main_menu_ && list_menu_;
}

HWND HolderWindow::List1() const { return GetDlgItem(hwnd(), ids::kList1); }

bool HolderWindow::Checked(Command item) const {
  return (GetMenuState(main_menu_.get(), MenuId(item), MF_BYCOMMAND) & MF_CHECKED) != 0;
}

void HolderWindow::SetChecked(Command item, bool checked) {
  CheckMenuItem(main_menu_.get(), MenuId(item), MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

}  // namespace sorane
