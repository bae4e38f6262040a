#pragma once
// The running player: the shared state, the four windows, the playlist, the decoder library
// and the commands that tie them together. The windows hand it commands and events
// (WindowEvents); the rules between the windows are WindowRules'. Startup is Start; the one
// orderly end is Exit (and the end of the Windows session, which saves the same way).
#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "core/run_state.h"
#include "player/track_player.h"
#include "player/vbmp3_decoder.h"
#include "ui/playlist/list_file_dialog_win32.h"
#include "ui/playlist/drop_target_win32.h"
#include "playlist/file_existence_win32.h"
#include "ui/playlist/list_box_control_win32.h"
#include "playlist/playlist.h"
#include "settings/settings_io.h"
#include "ui/input/commands.h"
#include "ui/windows/holder_window_win32.h"
#include "ui/windows/main_window_win32.h"
#include "ui/windows/options_window_win32.h"
#include "ui/windows/playlist_window_win32.h"
#include "ui/rules/window_rules.h"
#include "ui/tray/tray_icon_win32.h"
#include "ui/windows/window_events_win32.h"

namespace sorane {

class Application final : private WindowEvents,
                          private PlayerWindows,
                          private PlayerView,
                          private SettingsWindows,
                          private TrayEvents {
 public:
  Application();
  ~Application();
  // Runs the startup sequence, then the message loop until the run ends; the exit code.
  int Run();

 private:
  bool Start();
  void PreviewKey(const MSG& message);
  // Tab and Shift+Tab in one of the three windows: true when the focus was moved.
  bool TabKey(const MSG& message);
  bool IsPlayerWindow(HWND hwnd) const;
  // Writes the auto-saved list and the settings: the first two steps of the exit.
  void SaveRun(bool report_list_failure);
  void Exit();
  // The attached windows take the main window's scale and dock to it.
  void FollowMainWindow();
  // A main window that the settings or a change of monitors left out of reach is brought
  // back onto the nearest monitor.
  void KeepInReach();
  const Window& WindowOf(PlayerWindow window) const;

  // WindowEvents
  void Run(Command command) override;
  void OpenMenu(PopupMenu menu, HWND owner) override;
  void MainWindowDragged() override;
  void ScaleChanged() override;
  void DisplayChanged() override;
  void OnMonitorTick() override { player_->OnMonitorTick(); }
  void PollHotKeys() override;
  void EndSession() override;

  // The windows as the window rules, the settings and the track player see them; an act that
  // two of them share is one function.
  bool Visible(PlayerWindow window) const override { return WindowOf(window).Visible(); }
  void Show(PlayerWindow window) override { WindowOf(window).Show(); }
  void Hide(PlayerWindow window) override { WindowOf(window).Hide(); }
  void Dock(PlayerWindow window) override;
  void SetTopmost(PlayerWindow window, bool topmost) override;
  bool Marked(MenuMark mark) const override { return holder_window_.Marked(mark); }
  void SetMarked(MenuMark mark, bool marked) override { holder_window_.SetMarked(mark, marked); }
  bool Ticked(OptionBox box) const override { return options_window_.Ticked(box); }
  void SetTicked(OptionBox box, bool ticked) override { options_window_.SetTicked(box, ticked); }

  // SettingsWindows: the main window's place.
  float Left() const override { return main_window_.Position().left; }
  float Top() const override { return main_window_.Position().top; }
  void SetLeft(float twips) override;
  void SetTop(float twips) override;

  // PlayerView: the main window's labels, its monitor timer and the one message.
  void SetElapsedText(const std::u16string& text) override { main_window_.SetElapsedText(text); }
  void SetTotalText(const std::u16string& text) override { main_window_.SetTotalText(text); }
  void SetTitleText(const std::u16string& text) override { main_window_.SetTitleText(text); }
  void StopMonitor() override { main_window_.StopMonitorTimer(); }
  void StartMonitor() override { main_window_.StartMonitorTimer(); }
  void ShowCannotOpen() override;

  // TrayEvents
  void MouseDown(std::int16_t button) override;

  // Shared state of the run.
  RunState state_;
  WindowRules rules_{state_, static_cast<PlayerWindows&>(*this)};

  MainWindow main_window_;
  PlaylistWindow playlist_window_;
  OptionsWindow options_window_;
  HolderWindow holder_window_;

  std::unique_ptr<ListBoxControl> hidden_list_;   // the holder's full paths
  std::unique_ptr<ListBoxControl> visible_list_;  // the playlist window's names
  std::unique_ptr<Playlist> playlist_;
  FileDropRegistration drops_;
  FindFileExistence existence_;
  ListFileDialog list_file_dialog_;

  Vbmp3Decoder decoder_;
  std::unique_ptr<TrackPlayer> player_;

  SettingsAsRead settings_as_read_;
  UniqueIcon tray_picture_;  // outlives the icon in the notification area
  std::unique_ptr<TrayIcon> tray_icon_;
  std::u16string list_path_;
  bool ended_ = false;
};

}  // namespace sorane
