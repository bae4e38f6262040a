#include "ui/input/hotkey_poll.h"

#include <array>
#include <utility>

namespace sorane {
namespace {

// The transport keys run what the main window's buttons run; the other two show and hide
// the windows.
constexpr std::array<std::pair<int, Command>, 6> kPolledKeys{{
    {'M', Command::Play},
    {'N', Command::NextTrack},
    {'B', Command::PreviousTrack},
    {'V', Command::Stop},
    {'F', Command::ShowAll},
    {'D', Command::HideAll},
}};

// A key that is down reads as -128 or -127 (the low bit is its toggle state), one that is
// up as 0 or 1.
bool IsDown(std::int16_t state) { return state < -100; }

}  // namespace

std::optional<Command> PollHotKeys(const KeyStateFn& key_state) {
  for (const auto& [letter, command] : kPolledKeys) {
    const bool ctrl = IsDown(key_state(kVkControl));
    const bool shift = IsDown(key_state(kVkShift));
    const bool key = IsDown(key_state(letter));
    if (ctrl && shift && key) return command;
  }
  return std::nullopt;
}

}  // namespace sorane
