/*
 * Maps a key press and its modifiers to at most one command, without running it or keeping any
 * state. Letter codes are compared as capitals because virtual key codes of letters equal their
 * uppercase characters.
 */
#include "ui/input/key_dispatch.h"

#include <array>
#include <utility>

namespace sorane {
namespace {

// In the order the codes are compared: the first match runs.
constexpr std::array<std::pair<std::int16_t, Command>, 14> kCtrlKeys{{
    {'M', Command::Play},
    {'V', Command::Stop},
    {'N', Command::NextTrack},
    {'B', Command::PreviousTrack},
    {'E', Command::AddTracks},
    {'R', Command::ToggleRandom},
    {'T', Command::ToggleRepeat},
    {'Y', Command::ToggleAlwaysOnTop},
    {'Q', Command::Exit},
    {'I', Command::AddTracks},
    {'O', Command::OpenListFile},
    {'S', Command::SaveListFileAs},
    {'F', Command::ShowAll},
    {'D', Command::HideAll},
}};

}  // namespace

std::optional<Command> DispatchKey(std::int16_t key_code, std::int16_t shift) {
  const int modifiers = shift;
  // Ctrl is tested first and decides alone: Ctrl+Shift+M still gives Play, and Ctrl+Delete gives
  // nothing because Delete is not in the table.
  if (modifiers & kCtrlDown) {
    for (const auto& [code, command] : kCtrlKeys) {
      if (code == key_code) return command;
    }
    return std::nullopt;
  }
  if (modifiers & kShiftDown) {
    if (key_code == kVkDelete) return Command::ClearPlaylist;
    return std::nullopt;
  }
  if (!(modifiers & kAltDown) && key_code == kVkDelete) return Command::RemoveSelected;
  return std::nullopt;
}

}  // namespace sorane
