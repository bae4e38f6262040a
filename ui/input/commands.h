#pragma once
// The one vocabulary of commands: what the menus, the key dispatcher, the hot-key poll and
// the windows' controls hand on. The application runs them; the windows only name them.
namespace sorane {

enum class Command {
  // The main menu, in its order; the first five are also the main window's transport buttons.
  Play,               // 再生(&P), "Play"
  Stop,               // 停止(&S), "Stop"
  PreviousTrack,      // 前トラック(&B), "Prev"
  NextTrack,          // 次トラック(&N), "Next"
  AddTracks,          // 取り出し(&E), "Eject"; also 曲の追加(&A) of the list menu
  ToggleRandom,       // ランダム再生(&R)
  ToggleRepeat,       // 一曲リピート(&K)
  ToggleAlwaysOnTop,  // 常に手前に表示(&A)
  ShowAll,            // 再表示(&F)
  HideAll,            // 最小化(&D)
  Exit,               // 終了(&Q)
  // The list menu, after 曲の追加(&A).
  RemoveSelected,  // 曲の削除(&D)
  ClearPlaylist,   // 全て削除(&Q)
  OpenListFile,    // リスト読み込み(&O)
  SaveListFileAs,  // リスト書き込み(&S)
  // Controls that no menu item stands for.
  TogglePlaylistWindow,  // the "PL" button
  ToggleOptionsWindow,   // the "Option" button
  PlayFocusedEntry,      // a double-click in the playlist window's list
  RandomBoxChanged,      // "　ランダム再生" ticked or unticked
  RepeatBoxChanged,      // "　一曲リピート" ticked or unticked
};

// Every command up to this one is the command of a menu item.
inline constexpr Command kLastMenuCommand = Command::SaveListFileAs;

}  // namespace sorane
