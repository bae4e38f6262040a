#include "ui/input/hotkey_poll.h"

#include <array>
#include <utility>

#include "core/platform_constants.h"

namespace sorane {
namespace {

// The poll runs the main window's buttons for the transport keys, the menu commands for
// showing and hiding the windows.
constexpr std::array<std::pair<int, Command>, 6> kPolledKeys{{
    {'M', Command::PlayButton},
    {'N', Command::NextButton},
    {'B', Command::PrevButton},
    {'V', Command::StopButton},
    {'F', Command::View},
    {'D', Command::Min},
}};

// A key that is down reads as -128 or -127 (the low bit is its toggle state), one that is
// up as 0 or 1.
bool IsDown(std::int16_t state) { return state < -100; }

}  // namespace

std::optional<Command> Timer2_Timer(const KeyStateFn& GetKeyState) {
  for (const auto& [letter, command] : kPolledKeys) {
    const bool ctrl = IsDown(GetKeyState(kVkControl));
    const bool shift = IsDown(GetKeyState(kVkShift));
    const bool key = IsDown(GetKeyState(letter));
    if (ctrl && shift && key) return command;
  }
  return std::nullopt;
}

}  // namespace sorane
