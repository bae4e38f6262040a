#include "ui/input/key_dispatch.h"

#include <array>
#include <utility>

#include "core/platform_constants.h"

namespace sorane {
namespace {

constexpr std::int16_t kDelete = kVkDelete;

// In the order the codes are compared: the first match runs.
constexpr std::array<std::pair<std::int16_t, Command>, 14> kCtrlKeys{{
    {'M', Command::Play},
    {'V', Command::Stop},
    {'N', Command::Next},
    {'B', Command::Prev},
    {'E', Command::Eject},
    {'R', Command::Random},
    {'T', Command::Repeat},
    {'Y', Command::Tema},
    {'Q', Command::Exit},
    {'I', Command::AddList},
    {'O', Command::Open},
    {'S', Command::Save},
    {'F', Command::View},
    {'D', Command::Min},
}};

}  // namespace

std::optional<Command> DispatchKey(std::int16_t KeyCode, std::int16_t Shift) {
  const int modifiers = Shift;
  if (modifiers & kCtrlDown) {
    for (const auto& [code, command] : kCtrlKeys) {
      if (code == KeyCode) return command;
    }
    return std::nullopt;
  }
  if (modifiers & kShiftDown) {
    if (KeyCode == kDelete) return Command::AllDelate;
    return std::nullopt;
  }
  if (!(modifiers & kAltDown) && KeyCode == kDelete) return Command::Delate;
  return std::nullopt;
}

}  // namespace sorane
