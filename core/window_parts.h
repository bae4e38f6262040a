#pragma once
// The player's three windows, the main menu's check marks and the options strip's boxes, by
// the names every layer uses for them: the settings, the window rules, the track player and
// the windows themselves.
namespace sorane {

// The windows on screen: the main window, the playlist window on its right edge and the
// options strip below it, titled "Sorane", "Form2" and "Form3".
enum class PlayerWindow { Main, Playlist, Options };
// All three, in the order they are raised and lowered together.
inline constexpr PlayerWindow kPlayerWindows[] = {PlayerWindow::Main, PlayerWindow::Playlist,
                                                  PlayerWindow::Options};

// The check marks of the main menu.
enum class MenuMark {
  AlwaysOnTop,  // 常に手前に表示(&A)
  Random,       // ランダム再生(&R)
  Repeat,       // 一曲リピート(&K)
};

// The check boxes of the options strip: "　ランダム再生" and "　一曲リピート".
enum class OptionBox { Random, Repeat };

// The mark in the main menu that shows the option's state.
constexpr MenuMark MarkOf(OptionBox box) {
  return box == OptionBox::Random ? MenuMark::Random : MenuMark::Repeat;
}

}  // namespace sorane
