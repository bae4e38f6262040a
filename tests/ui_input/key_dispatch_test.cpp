#include "ui/input/key_dispatch.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "ui/input/menu_items.h"

namespace sorane {
namespace {

constexpr std::int16_t kDelete = 46;
constexpr std::int16_t kNone = 0;
constexpr std::int16_t kShift = kShiftDown;
constexpr std::int16_t kCtrl = kCtrlDown;
constexpr std::int16_t kAlt = kAltDown;

std::int16_t With(std::int16_t a, std::int16_t b) { return static_cast<std::int16_t>(a | b); }

// Everything a key press can run: every key code under every combination of the three
// modifiers.
std::set<Command> CommandsOfAllKeys() {
  std::set<Command> reached;
  for (int key = 0; key < 256; ++key) {
    for (int modifiers = 0; modifiers < 8; ++modifiers) {
      if (auto command =
              DispatchKey(static_cast<std::int16_t>(key), static_cast<std::int16_t>(modifiers))) {
        reached.insert(*command);
      }
    }
  }
  return reached;
}

TEST(DispatchKeyTest, EveryMenuCommandHasAKeyAndNothingElseHasOne) {
  std::set<Command> menu_commands;
  for (int c = 0; c <= static_cast<int>(kLastMenuCommand); ++c) {
    menu_commands.insert(static_cast<Command>(c));
  }
  EXPECT_EQ(CommandsOfAllKeys(), menu_commands);
}

// The key a menu's shortcut label names ("Ctrl+M", "Del", "Shift+Del"), as a key press.
struct Press {
  std::int16_t key;
  std::int16_t shift;
};
Press PressOfLabel(const std::wstring& label) {
  Press press{0, kNone};
  std::wstring rest = label;
  for (const auto& [prefix, bit] : {std::pair{L"Ctrl+", kCtrl}, std::pair{L"Shift+", kShift}}) {
    if (rest.rfind(prefix, 0) == 0) {
      press.shift = With(press.shift, bit);
      rest = rest.substr(std::wstring(prefix).size());
    }
  }
  press.key = rest == L"Del" ? kDelete : static_cast<std::int16_t>(rest.at(0));
  return press;
}

TEST(DispatchKeyTest, TheShortcutLabelOfEveryMenuItemRunsItsCommand) {
  int labels = 0;
  for (const auto* menu : {kMainMenuItems.data(), kListMenuItems.data()}) {
    const std::size_t size =
        menu == kMainMenuItems.data() ? kMainMenuItems.size() : kListMenuItems.size();
    for (std::size_t i = 0; i < size; ++i) {
      if (menu[i].IsSeparator()) continue;
      const std::wstring caption = menu[i].caption;
      const auto tab = caption.find(L'\t');
      ASSERT_NE(tab, std::wstring::npos) << i;
      const Press press = PressOfLabel(caption.substr(tab + 1));
      EXPECT_EQ(DispatchKey(press.key, press.shift), menu[i].command) << i;
      ++labels;
    }
  }
  EXPECT_EQ(labels, 16);  // 11 items in the main menu, 5 in the list menu
}

TEST(DispatchKeyTest, KeysAUserPresses) {
  const struct {
    const char* name;
    std::int16_t key;
    std::int16_t shift;
    std::optional<Command> command;
  } cases[] = {
      {"Ctrl+M plays", 'M', kCtrl, Command::Play},
      {"Ctrl+V stops", 'V', kCtrl, Command::Stop},
      {"Ctrl+N next", 'N', kCtrl, Command::NextTrack},
      {"Ctrl+B previous", 'B', kCtrl, Command::PreviousTrack},
      {"Ctrl+E adds tracks", 'E', kCtrl, Command::AddTracks},
      {"Ctrl+I adds tracks too", 'I', kCtrl, Command::AddTracks},
      {"Ctrl+Y always on top", 'Y', kCtrl, Command::ToggleAlwaysOnTop},
      {"Ctrl+Q exits", 'Q', kCtrl, Command::Exit},
      // Ctrl decides first, whatever else is held.
      {"Ctrl+Shift+Q exits like Ctrl+Q", 'Q', With(kCtrl, kShift), Command::Exit},
      {"Ctrl+Alt+N steps like Ctrl+N", 'N', With(kCtrl, kAlt), Command::NextTrack},
      {"Ctrl+Shift+Alt+F shows all", 'F', With(With(kCtrl, kShift), kAlt), Command::ShowAll},
      {"Ctrl+Delete does nothing", kDelete, kCtrl, std::nullopt},
      {"Ctrl+Shift+Delete does nothing", kDelete, With(kCtrl, kShift), std::nullopt},
      // Then Shift, whatever Alt is.
      {"Shift+Delete clears the playlist", kDelete, kShift, Command::ClearPlaylist},
      {"Shift+Alt+Delete clears it too", kDelete, With(kShift, kAlt), Command::ClearPlaylist},
      // Then plain Delete.
      {"Delete removes the selection", kDelete, kNone, Command::RemoveSelected},
      {"Alt+Delete does nothing", kDelete, kAlt, std::nullopt},
      // Keys outside the table.
      {"Ctrl+A", 'A', kCtrl, std::nullopt},
      {"Ctrl with the lower-case code of m", 'm', kCtrl, std::nullopt},
      {"Ctrl alone", 17, kCtrl, std::nullopt},
      {"Shift+Insert", 45, kShift, std::nullopt},
      {"Backspace", 8, kNone, std::nullopt},
      // Only the low byte of the shift state counts.
      {"a Ctrl bit above the low byte", 'Q', 0x0200, std::nullopt},
      {"Delete with a high-byte bit", kDelete, 0x0100, Command::RemoveSelected},
      {"Ctrl+Q with a high-byte bit", 'Q', With(0x0100, kCtrl), Command::Exit},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DispatchKey(c.key, c.shift), c.command) << c.name;
  }
}

TEST(DispatchKeyTest, TypingWithoutCtrlRunsNothing) {
  // Letters and digits typed into the list or onto a button, with or without Shift or Alt.
  for (int key = '0'; key <= 'Z'; ++key) {
    for (const std::int16_t shift : {kNone, kShift, kAlt, With(kShift, kAlt)}) {
      EXPECT_EQ(DispatchKey(static_cast<std::int16_t>(key), shift), std::nullopt)
          << "key " << key << " shift " << shift;
    }
  }
}

TEST(DispatchKeyTest, EveryPressCountsTheAutoRepeatIncluded) {
  // No memory between presses: a held Ctrl+N keeps stepping forward.
  for (int press = 0; press < 3; ++press) {
    EXPECT_EQ(DispatchKey('N', kCtrl), Command::NextTrack) << press;
  }
}

}  // namespace
}  // namespace sorane
