#pragma once
// The rules that hold the player's windows together, apart from the windows themselves:
// the switches of the attached windows, always-on-top, showing and hiding all windows, and
// the random and repeat options, which live in three places at once (the options strip's
// check box, the main menu's mark and the flag the settings file stores) and must agree.
#include "core/run_state.h"
#include "core/window_parts.h"

namespace sorane {

// The three visible windows, the menu's marks and the option boxes as the rules use them;
// the application implements it over the real windows.
class PlayerWindows {
 public:
  virtual bool Visible(PlayerWindow window) const = 0;
  virtual void Show(PlayerWindow window) = 0;
  virtual void Hide(PlayerWindow window) = 0;
  // An attached window moves to its place on the main window's edge.
  virtual void Dock(PlayerWindow window) = 0;
  // Joins or leaves the topmost group; this also shows and activates the window, a hidden
  // one included, so an attached window docks.
  virtual void SetTopmost(PlayerWindow window, bool topmost) = 0;
  virtual bool Marked(MenuMark mark) const = 0;
  virtual void SetMarked(MenuMark mark, bool marked) = 0;
  virtual bool Ticked(OptionBox box) const = 0;
  // Only the box itself: the rules run what follows from the change.
  virtual void SetTicked(OptionBox box, bool ticked) = 0;

 protected:
  ~PlayerWindows() = default;
};

class WindowRules {
 public:
  WindowRules(RunState& state, PlayerWindows& windows) : state_(state), windows_(windows) {}

  // The "PL" and "Option" buttons: they look at what is on screen, not at the flag. A hidden
  // window is docked, shown and its flag set; a shown one is hidden and its flag cleared.
  void ToggleAttached(PlayerWindow window);
  // The main window first, then the attached windows whose flags are on.
  void ShowAll();
  // All three, flags unchanged, so that ShowAll brings back exactly what was on.
  void HideAll();
  // The mark, the three windows in order, then the flag; the attached windows' flags stay.
  void ToggleAlwaysOnTop();
  // An attached window just created joins the topmost group when always-on-top is marked.
  void AttachedWindowCreated(PlayerWindow window);

  // The box changed, by a click or by the program: the mark and the flag follow it.
  void OptionBoxChanged(OptionBox box);
  // The program sets the box; a change runs OptionBoxChanged as a click would.
  void SetOptionBox(OptionBox box, bool ticked);
  // The menu item switches the option by its mark.
  void ToggleOption(OptionBox box);

 private:
  std::int16_t& FlagOf(PlayerWindow window);
  std::int16_t& FlagOf(OptionBox box);

  RunState& state_;
  PlayerWindows& windows_;
};

}  // namespace sorane
