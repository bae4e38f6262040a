#pragma once
// The main window with the time display, the title line and the seven buttons. It owns the
// two timers; what its controls do is told to it as WindowEvents.
#include <string>

#include "ui/windows/controls_win32.h"
#include "ui/layout/geometry.h"
#include "ui/windows/window_win32.h"
#include "ui/windows/window_events_win32.h"

namespace sorane {

class MainWindow final : public PictureWindow {
 public:
  using PictureWindow::PictureWindow;
  ~MainWindow() override { Destroy(); }
  bool Create();

  // Left and Top in twips, as the window holds them and the settings keep them: counted at
  // the system's scale, the one all places on the desktop share.
  TwipsPoint Position() const;
  void SetPosition(TwipsPoint where);

  void SetElapsedText(const std::u16string& text);
  void SetTotalText(const std::u16string& text);
  void SetTitleText(const std::u16string& text);

  void StartMonitorTimer();
  void StopMonitorTimer();

 private:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  bool LayOut(int dpi) override;
  // A press on the window background: left drags the player, right opens the main menu.
  void OnBackgroundPress(int button) override;
  // A click on one of the seven buttons runs its command.
  void OnControl(int id, int code) override;
  // A press on a label, reported by the label's subclass procedure.
  void OnLabelPress(int id, int button);
  static LRESULT CALLBACK LabelProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                    UINT_PTR id, DWORD_PTR self) noexcept;
  HWND Control(int id) const { return GetDlgItem(hwnd(), id); }

  UniqueFont time_font_;
  UniqueFont title_font_;
  UniqueFont button_font_;
  UniqueIcon icon_;  // the class's, made for 96 dpi
  UniqueIcon scaled_icon_, scaled_small_icon_;
};

}  // namespace sorane
