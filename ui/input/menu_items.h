#pragma once
// The items of the two popup menus, in their order. The shortcut after the tab is a label
// only: the keys act through the dispatcher, never through the menu, so that one key press
// runs its command once.
#include <array>

#include "ui/commands.h"

namespace sorane {

struct MenuItem {
  Command command;
  const wchar_t* caption;  // nullptr: a separator
};

inline constexpr std::array<MenuItem, 15> kMainMenuItems{{
    {Command::Play, L"再生(&P)\tCtrl+M"},
    {Command::Stop, L"停止(&S)\tCtrl+V"},
    {Command::PreviousTrack, L"前トラック(&B)\tCtrl+B"},
    {Command::NextTrack, L"次トラック(&N)\tCtrl+N"},
    {Command::AddTracks, L"取り出し(&E)\tCtrl+E"},
    {Command::Play, nullptr},
    {Command::ToggleRandom, L"ランダム再生(&R)\tCtrl+R"},
    {Command::ToggleRepeat, L"一曲リピート(&K)\tCtrl+T"},
    {Command::Play, nullptr},
    {Command::ToggleAlwaysOnTop, L"常に手前に表示(&A)\tCtrl+Y"},
    {Command::Play, nullptr},
    {Command::ShowAll, L"再表示(&F)\tCtrl+F"},
    {Command::HideAll, L"最小化(&D)\tCtrl+D"},
    {Command::Play, nullptr},
    {Command::Exit, L"終了(&Q)\tCtrl+Q"},
}};

inline constexpr std::array<MenuItem, 6> kListMenuItems{{
    {Command::AddTracks, L"曲の追加(&A)\tCtrl+I"},
    {Command::RemoveSelected, L"曲の削除(&D)\tDel"},
    {Command::ClearPlaylist, L"全て削除(&Q)\tShift+Del"},
    {Command::Play, nullptr},
    {Command::OpenListFile, L"リスト読み込み(&O)\tCtrl+O"},
    {Command::SaveListFileAs, L"リスト書き込み(&S)\tCtrl+S"},
}};

}  // namespace sorane
