#pragma once
// The running player: the shared state, the four windows, the decoder library and the
// commands that tie them together. Startup is Form_Load, the one orderly end is ExitApp.
#include <windows.h>

#include <cstdint>

#include "core/decoder_api.h"
#include "core/module1.h"
#include "ui/holder_window.h"
#include "ui/main_window.h"
#include "ui/options_window.h"
#include "ui/playlist_window.h"

namespace sorane {

class Application {
 public:
  Application();
  // Runs the startup sequence, then the message loop until the run ends; the exit code.
  int Run();

  // Shared state of the run.
  Module1 state;

  TwipsPoint MainPosition() const { return form1_.Position(); }
  bool AlwaysOnTopChecked() const { return always_on_top_checked_; }

  // Handlers of the main window's controls and timers.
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

  void PopupMainMenu(HWND owner);
  void PopupListMenu(HWND owner);

  void ExitApp();

 private:
  bool Form_Load();
  void PreviewKey(const MSG& message);
  bool IsPlayerWindow(HWND hwnd) const;

  MainWindow form1_;
  PlaylistWindow form2_;
  OptionsWindow form3_;
  HolderWindow form4_;
  DecoderLibrary decoder_;
  bool always_on_top_checked_ = false;  // the mark of "常に手前に表示(&A)"
  bool exiting_ = false;
};

}  // namespace sorane
