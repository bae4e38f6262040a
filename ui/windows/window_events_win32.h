#pragma once
// What the player's windows hand on, and all they know of what runs behind them: a control,
// a menu item or a close request names a command; a right press asks for a popup menu; the
// main window's timers tick and the Windows session ends.
#include <windows.h>

#include "ui/input/commands.h"

namespace sorane {

enum class PopupMenu {
  Main,  // everywhere but on the playlist
  List,  // on the playlist window's list
};

class WindowEvents {
 public:
  virtual void Run(Command command) = 0;
  // Opens the menu at the pointer, owned by the window that was pressed.
  virtual void OpenMenu(PopupMenu menu, HWND owner) = 0;
  // After the main window was dragged by its background: the attached windows follow, shown
  // or not.
  virtual void MainWindowDragged() = 0;
  // The main window was laid out at a new scale (moved to a monitor of another scale): the
  // attached windows follow it.
  virtual void ScaleChanged() = 0;
  // The monitors changed (one unplugged, another resolution): the player must stay in reach.
  virtual void DisplayChanged() = 0;
  virtual void OnMonitorTick() = 0;  // every 500 ms while playing
  virtual void PollHotKeys() = 0;    // every 100 ms
  // Windows ends the session: the playlist and the settings are kept as at exit.
  virtual void EndSession() = 0;

 protected:
  ~WindowEvents() = default;
};

}  // namespace sorane
