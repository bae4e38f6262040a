#pragma once
// The hot-key poll of the main window's 100 ms timer: six Ctrl+Shift combinations
// read from the key state, so that they also work while every window is hidden. It has no
// memory: a combination held down runs its command on every tick.
#include <cstdint>
#include <functional>
#include <optional>

#include "core/platform_constants.h"
#include "ui/input/commands.h"

namespace sorane {

// GetKeyState: the high bit of the result is set while the key is down.
using KeyStateFn = std::function<std::int16_t(int virtual_key)>;

// One tick: for each combination in turn the state of Ctrl, Shift and the letter is asked,
// all three, in this order; the first combination with all three down gives the command
// and ends the tick.
std::optional<Command> PollHotKeys(const KeyStateFn& key_state);

}  // namespace sorane
