#pragma once
// The running player: the shared state, the four windows, the playlist, the decoder library
// and the commands that tie them together. Startup is Form_Load; the one orderly end is
// ExitApp (and the end of the Windows session, which saves the same way).
#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "player/decoder_library.h"
#include "core/run_state.h"
#include "player/library_decoder.h"
#include "player/track_player.h"
#include "playlist/list_file_dialog_win32.h"
#include "playlist/drop_target_win32.h"
#include "playlist/file_existence_win32.h"
#include "playlist/list_box_control_win32.h"
#include "playlist/playlist.h"
#include "settings/settings_io.h"
#include "ui/commands.h"
#include "ui/holder_window.h"
#include "ui/main_window.h"
#include "ui/options_window.h"
#include "ui/playlist_window.h"
#include "ui/tray/ctray.h"

namespace sorane {

class Application final : private PlayerView, private SettingsWindows, private TrayEvents {
 public:
  Application();
  ~Application();
  // Runs the startup sequence, then the message loop until the run ends; the exit code.
  int Run();

  // Shared state of the run.
  RunState state;

  TwipsPoint MainPosition() const { return form1_.Position(); }
  bool AlwaysOnTopChecked() const { return form4_.Checked(Command::Tema); }

  // Every command of the menus, the keys, the hot-key poll and the buttons.
  void RunCommand(Command command);

  // Handlers of the main window's buttons and timers.
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();  // the "PL" switch
  void Command7_Click();  // the "Option" switch
  void Timer1_Timer();
  void Timer2_Timer();
  // After the main window was dragged by its background, both attached windows follow,
  // shown or not.
  void DockAttachedWindows();

  // Handlers of the attached windows.
  void List1_DblClick();
  void Check1_Click(int value);
  void Check2_Click(int value);

  // The main menu or the list menu at the pointer, opened by the window that was pressed.
  void PopupMainMenu(HWND owner);
  void PopupListMenu(HWND owner);

  // A command chosen in a popup menu reaches the window that opened it as WM_COMMAND.
  bool OnMenuCommand(WPARAM wparam, LPARAM lparam);

  void ExitApp();
  // Windows ends the session: the playlist and the settings are kept as at exit.
  void EndSession();

 private:
  bool Form_Load();
  void PreviewKey(const MSG& message);
  // Tab and Shift+Tab in one of the three windows: true when the focus was moved.
  bool TabKey(const MSG& message);
  bool IsPlayerWindow(HWND hwnd) const;
  // The "PL" and "Option" switches: show the window docked and set its flag, or hide it.
  void SwitchAttached(AttachedWindow& form, std::int16_t& flag);
  // Writes the auto-saved list and the settings: the first two steps of the exit.
  void SaveRun(bool report_list_failure);

  void mnuRandom_Click();
  void mnuRepeat_Click();
  void mnuTema_Click();
  void mnuView_Click();
  void mnuMin_Click();

  // PlayerView
  void SetElapsedText(const std::u16string& text) override { form1_.SetElapsedText(text); }
  void SetTotalText(const std::u16string& text) override { form1_.SetTotalText(text); }
  void SetTitleText(const std::u16string& text) override { form1_.SetTitleText(text); }
  int RandomBoxValue() const override { return form3_.Check1Value(); }
  int RepeatBoxValue() const override { return form3_.Check2Value(); }
  void StopMonitor() override { form1_.StopTimer1(); }
  void StartMonitor() override { form1_.StartTimer1(); }
  void ShowCannotOpen() override;

  // SettingsWindows
  float Left() const override { return form1_.Position().left; }
  float Top() const override { return form1_.Position().top; }
  void SetLeft(float twips) override { form1_.SetPosition({twips, form1_.Position().top}); }
  void SetTop(float twips) override { form1_.SetPosition({form1_.Position().left, twips}); }
  void Show(SettingsWindow form) override;
  void MakeTopmost(SettingsWindow form) override;
  void SetChecked(MenuMark item) override;
  void Tick(OptionBox box) override;

  // TrayEvents: mTray_MouseDown
  void MouseDown(std::int16_t Button) override;

  MainWindow form1_;
  PlaylistWindow form2_;
  OptionsWindow form3_;
  HolderWindow form4_;

  std::unique_ptr<ListBoxControl> hidden_list_;   // Form4.List1: full paths
  std::unique_ptr<ListBoxControl> visible_list_;  // Form2.List1: display names
  std::unique_ptr<Playlist> playlist_;
  FileDropRegistration drops_;
  FindFileExistence existence_;
  ListFileDialog common_dialog1_;

  DecoderLibrary library_;
  LibraryDecoder decoder_{library_};
  std::unique_ptr<TrackPlayer> player_;

  SettingsAsRead settings_as_read_;
  std::unique_ptr<CTray> mTray;
  std::u16string list_path_;
  bool ended_ = false;
};

}  // namespace sorane
