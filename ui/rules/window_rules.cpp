#include "ui/rules/window_rules.h"

namespace sorane {

std::int16_t& WindowRules::FlagOf(PlayerWindow window) {
  return window == PlayerWindow::Playlist ? state_.playlist_on : state_.options_on;
}

std::int16_t& WindowRules::FlagOf(OptionBox box) {
  return box == OptionBox::Random ? state_.random_on : state_.repeat_on;
}

void WindowRules::ToggleAttached(PlayerWindow window) {
  if (!windows_.Visible(window)) {
    windows_.Dock(window);
    windows_.Show(window);
    FlagOf(window) = 1;
  } else {
    windows_.Hide(window);
    FlagOf(window) = 0;
  }
}

void WindowRules::ShowAll() {
  windows_.Show(PlayerWindow::Main);
  if (IsOn(state_.playlist_on)) windows_.Show(PlayerWindow::Playlist);
  if (IsOn(state_.options_on)) windows_.Show(PlayerWindow::Options);
}

void WindowRules::HideAll() {
  for (const PlayerWindow window : kPlayerWindows) windows_.Hide(window);
}

void WindowRules::ToggleAlwaysOnTop() {
  const bool on = !windows_.Marked(MenuMark::AlwaysOnTop);
  windows_.SetMarked(MenuMark::AlwaysOnTop, on);
  for (const PlayerWindow window : kPlayerWindows) windows_.SetTopmost(window, on);
  state_.always_on_top = on ? 1 : 0;
}

void WindowRules::AttachedWindowCreated(PlayerWindow window) {
  if (windows_.Marked(MenuMark::AlwaysOnTop)) windows_.SetTopmost(window, true);
}

void WindowRules::OptionBoxChanged(OptionBox box) {
  const bool ticked = windows_.Ticked(box);
  windows_.SetMarked(MarkOf(box), ticked);
  FlagOf(box) = ticked ? 1 : 0;
}

void WindowRules::SetOptionBox(OptionBox box, bool ticked) {
  // With nothing to change, the mark and the flag are left alone too, even if they disagree with
  // the box.
  if (windows_.Ticked(box) == ticked) return;
  windows_.SetTicked(box, ticked);
  OptionBoxChanged(box);
}

void WindowRules::ToggleOption(OptionBox box) {
  // The mark decides, not the box. With the mark off and the box already ticked, `on` is true and
  // SetOptionBox returns early, so the lines after it bring the mark and the flag into step.
  const bool on = !windows_.Marked(MarkOf(box));
  SetOptionBox(box, on);
  // Also when the box already showed the new state and its change handler did not run.
  windows_.SetMarked(MarkOf(box), on);
  FlagOf(box) = on ? 1 : 0;
}

}  // namespace sorane
