#pragma once
// The key dispatcher shared by the three visible windows: their key-down handlers (key
// preview on) pass every key press here and run the command it names. The key itself is
// left alone, so the focused control still gets it.
#include <cstdint>
#include <optional>

#include "core/platform_constants.h"
#include "ui/input/commands.h"

namespace sorane {

// Modifier bits of a key press, as the windows' key-down handlers receive them.
inline constexpr std::int16_t kShiftDown = 1;
inline constexpr std::int16_t kCtrlDown = 2;
inline constexpr std::int16_t kAltDown = 4;

// `key_code` is the virtual-key code, `shift` the modifier bits (only the low byte counts).
// Ctrl decides first (Ctrl+Shift+letter and Ctrl+Alt+letter act as Ctrl+letter, Ctrl+Delete
// does nothing), then Shift (Shift+Alt+Delete clears the playlist), then plain Delete when
// Alt is up.
std::optional<Command> DispatchKey(std::int16_t key_code, std::int16_t shift);

}  // namespace sorane
