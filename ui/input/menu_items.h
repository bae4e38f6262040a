#pragma once
// The items of the two popup menus, in their order. The shortcut after the tab is a label
// only: the keys act through the dispatcher, never through the menu, so that one key press
// runs its command once.
#include <array>

#include "ui/input/commands.h"

namespace sorane {

struct MenuItem {
  Command command;
  const wchar_t* caption;  // nullptr: a separator

  constexpr bool IsSeparator() const { return caption == nullptr; }
};

// The line between two groups of items; a separator runs no command, so its own is never read.
inline constexpr MenuItem kSeparator{Command::Play, nullptr};

inline constexpr std::array<MenuItem, 15> kMainMenuItems{{
    {Command::Play, L"再生(&P)\tCtrl+M"},
    {Command::Stop, L"停止(&S)\tCtrl+V"},
    {Command::PreviousTrack, L"前トラック(&B)\tCtrl+B"},
    {Command::NextTrack, L"次トラック(&N)\tCtrl+N"},
    {Command::AddTracks, L"取り出し(&E)\tCtrl+E"},
    kSeparator,
    {Command::ToggleRandom, L"ランダム再生(&R)\tCtrl+R"},
    {Command::ToggleRepeat, L"一曲リピート(&K)\tCtrl+T"},
    kSeparator,
    {Command::ToggleAlwaysOnTop, L"常に手前に表示(&A)\tCtrl+Y"},
    kSeparator,
    {Command::ShowAll, L"再表示(&F)\tCtrl+F"},
    {Command::HideAll, L"最小化(&D)\tCtrl+D"},
    kSeparator,
    {Command::Exit, L"終了(&Q)\tCtrl+Q"},
}};

inline constexpr std::array<MenuItem, 6> kListMenuItems{{
    {Command::AddTracks, L"曲の追加(&A)\tCtrl+I"},
    {Command::RemoveSelected, L"曲の削除(&D)\tDel"},
    {Command::ClearPlaylist, L"全て削除(&Q)\tShift+Del"},
    kSeparator,
    {Command::OpenListFile, L"リスト読み込み(&O)\tCtrl+O"},
    {Command::SaveListFileAs, L"リスト書き込み(&S)\tCtrl+S"},
}};

}  // namespace sorane
