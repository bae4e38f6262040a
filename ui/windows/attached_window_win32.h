#pragma once
// What the playlist window and the options strip have in common: each hangs on an edge of
// the main window, returns there whenever it becomes active or is dragged away, and is
// switched on and off by a button of the main window.
#include "ui/windows/controls_win32.h"
#include "ui/layout/geometry.h"
#include "ui/windows/main_window_win32.h"
#include "ui/windows/window_win32.h"
#include "ui/windows/window_events_win32.h"

namespace sorane {

class AttachedWindow : public PictureWindow {
 public:
  AttachedWindow(WindowEvents& events, const MainWindow& main)
      : PictureWindow(events), main_(main) {}
  // Moves to its docked place: its edge against the main window's, at the main window's
  // scale, which the attached windows always share.
  void Dock();

 protected:
  // Where the window docks on the screen, given where the main window is.
  virtual PixelPoint DockedPosition(PixelPoint main, int dpi) const = 0;
  // What the window system's close request (Alt+F4) runs while the window is shown: its
  // switch.
  virtual Command CloseCommand() const = 0;
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnBackgroundPress(int button) override;

  const MainWindow& main_;
};

}  // namespace sorane
