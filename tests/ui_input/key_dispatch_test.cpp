#include "ui/input/key_dispatch.h"

#include <gtest/gtest.h>

#include <optional>

namespace sorane {
namespace {

constexpr std::int16_t kDelete = 46;
constexpr std::int16_t kNone = 0;
constexpr std::int16_t kShift = kShiftDown;
constexpr std::int16_t kCtrl = kCtrlDown;
constexpr std::int16_t kAlt = kAltDown;

TEST(DispatchKeyTest, CtrlLetters) {
  const struct {
    char letter;
    Command command;
  } cases[] = {
      {'M', Command::Play},    {'V', Command::Stop},   {'N', Command::Next},
      {'B', Command::Prev},    {'E', Command::Eject},  {'R', Command::Random},
      {'T', Command::Repeat},  {'Y', Command::Tema},   {'Q', Command::Exit},
      {'I', Command::AddList}, {'O', Command::Open},   {'S', Command::Save},
      {'F', Command::View},    {'D', Command::Min},
  };
  for (const auto& c : cases) {
    // Ctrl decides first, whatever else is held.
    for (const std::int16_t shift : {kCtrl, std::int16_t(kCtrl | kShift),
                                     std::int16_t(kCtrl | kAlt),
                                     std::int16_t(kCtrl | kShift | kAlt)}) {
      EXPECT_EQ(DispatchKey(c.letter, shift), c.command) << c.letter << " shift=" << shift;
    }
    EXPECT_EQ(DispatchKey(c.letter, kNone), std::nullopt) << c.letter;
    EXPECT_EQ(DispatchKey(c.letter, kShift), std::nullopt) << c.letter;
    EXPECT_EQ(DispatchKey(c.letter, kAlt), std::nullopt) << c.letter;
  }
}

TEST(DispatchKeyTest, DecisionTable) {
  const struct {
    const char* name;
    std::int16_t key;
    std::int16_t shift;
    std::optional<Command> command;
  } cases[] = {
      {"Delete", kDelete, kNone, Command::Delate},
      {"Shift+Delete", kDelete, kShift, Command::AllDelate},
      {"Shift+Alt+Delete", kDelete, kShift | kAlt, Command::AllDelate},
      {"Ctrl+Delete", kDelete, kCtrl, std::nullopt},
      {"Ctrl+Shift+Delete", kDelete, kCtrl | kShift, std::nullopt},
      {"Alt+Delete", kDelete, kAlt, std::nullopt},
      {"Ctrl+A (not in the table)", 'A', kCtrl, std::nullopt},
      {"Ctrl+lower-case m code", 'm', kCtrl, std::nullopt},
      {"Ctrl alone", 17, kCtrl, std::nullopt},
      {"Shift+Insert", 45, kShift, std::nullopt},
      {"Backspace", 8, kNone, std::nullopt},
      // Bits above the three modifiers mean nothing here.
      {"Ctrl bit above the low byte", 'Q', 0x0200, std::nullopt},
      {"Delete with a high-byte bit", kDelete, 0x0100, Command::Delate},
      {"Ctrl+Q with a high-byte bit", 'Q', 0x0100 | kCtrl, Command::Exit},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DispatchKey(c.key, c.shift), c.command) << c.name;
  }
}

}  // namespace
}  // namespace sorane
