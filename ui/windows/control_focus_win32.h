#pragma once
// Keyboard focus among the controls of the player's windows, as a form moves it: Tab and
// Shift+Tab step through the controls that take the focus, in the order they were created
// (their stacking order), and a window that receives the focus hands it on to a control.
#include <windows.h>

namespace sorane {

// Moves the focus to the next (or, backwards, the previous) control of the window that can
// take it, wrapping round at either end; false when the window has no such control.
bool TabToNextControl(HWND window, bool backwards);

// Where the focus goes when a window itself receives it: back to the control that held it
// when the window was last deactivated, else to the window's first control that can take it.
class ControlFocus {
 public:
  void Deactivated(HWND window);
  void HandOn(HWND window) const;

 private:
  HWND last_ = nullptr;
};

}  // namespace sorane
