#include "ui/rules/window_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace sorane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The switch has no default; the return after it serves a value outside the enumerators.
const char* NameOf(PlayerWindow window) {
  switch (window) {
    case PlayerWindow::Main:
      return "main";
    case PlayerWindow::Playlist:
      return "playlist";
    case PlayerWindow::Options:
      return "options";
  }
  return "?";
}

// Windows that keep their state like the real ones and note what was done to them.
class FakeWindows final : public PlayerWindows {
 public:
  // An entry missing from these maps counts as false, so a test starts with the windows hidden and
  // the marks and boxes clear.
  std::map<PlayerWindow, bool> visible;
  std::map<MenuMark, bool> marked;
  std::map<OptionBox, bool> ticked;
  std::vector<std::string> calls;

  bool Visible(PlayerWindow window) const override { return Get(visible, window); }
  void Show(PlayerWindow window) override {
    visible[window] = true;
    calls.push_back(std::string("show ") + NameOf(window));
  }
  void Hide(PlayerWindow window) override {
    visible[window] = false;
    calls.push_back(std::string("hide ") + NameOf(window));
  }
  void Dock(PlayerWindow window) override {
    calls.push_back(std::string("dock ") + NameOf(window));
  }
  void SetTopmost(PlayerWindow window, bool topmost) override {
    visible[window] = true;
    calls.push_back(std::string(topmost ? "topmost " : "not topmost ") + NameOf(window));
  }
  bool Marked(MenuMark mark) const override { return Get(marked, mark); }
  void SetMarked(MenuMark mark, bool on) override { marked[mark] = on; }
  bool Ticked(OptionBox box) const override { return Get(ticked, box); }
  void SetTicked(OptionBox box, bool on) override {
    ticked[box] = on;
    calls.push_back(std::string(on ? "tick " : "untick ") +
                    (box == OptionBox::Random ? "random" : "repeat"));
  }

 private:
  template <typename Map, typename Key>
  static bool Get(const Map& map, Key key) {
    // find works on a const map and adds no entry, which operator[] would do.
    const auto it = map.find(key);
    return it != map.end() && it->second;
  }
};

class WindowRulesTest : public ::testing::Test {
 protected:
  RunState state;
  FakeWindows windows;
  // Members are built in the order of declaration, so state and windows must stand above the rules
  // that are given them.
  WindowRules rules{state, windows};
};

TEST_F(WindowRulesTest, TheSwitchShowsAHiddenWindowDockedAndSetsItsFlag) {
  rules.ToggleAttached(PlayerWindow::Playlist);
  // Docking comes before showing, so the window appears in its place at once; hiding needs no
  // docking.
  EXPECT_THAT(windows.calls, ElementsAre("dock playlist", "show playlist"));
  EXPECT_EQ(state.playlist_on, 1);
  EXPECT_EQ(state.options_on, 0);

  windows.calls.clear();
  rules.ToggleAttached(PlayerWindow::Playlist);
  EXPECT_THAT(windows.calls, ElementsAre("hide playlist"));
  EXPECT_EQ(state.playlist_on, 0);
}

TEST_F(WindowRulesTest, TheSwitchLooksAtTheScreenNotAtTheFlag) {
  // Shown by always-on-top while its flag is 0: one press hides it, the flag stays 0.
  windows.visible[PlayerWindow::Options] = true;
  rules.ToggleAttached(PlayerWindow::Options);
  EXPECT_THAT(windows.calls, ElementsAre("hide options"));
  EXPECT_EQ(state.options_on, 0);

  // Hidden by hide-all while its flag is 1: one press shows it.
  state.playlist_on = 1;
  // The list still holds the "hide options" of the first half and must be emptied before the next
  // comparison.
  windows.calls.clear();
  rules.ToggleAttached(PlayerWindow::Playlist);
  EXPECT_THAT(windows.calls, ElementsAre("dock playlist", "show playlist"));
  EXPECT_EQ(state.playlist_on, 1);
}

TEST_F(WindowRulesTest, ShowAllBringsBackTheWindowsWhoseFlagIsOne) {
  const struct {
    std::int16_t playlist, options;
    std::vector<std::string> shown;
  } cases[] = {
      {0, 0, {"show main"}},
      {1, 0, {"show main", "show playlist"}},
      {0, 1, {"show main", "show options"}},
      {1, 1, {"show main", "show playlist", "show options"}},
      {2, -1, {"show main"}},  // a flag is on only when it is 1
  };
  for (const auto& c : cases) {
    // The fixture is shared by the cases, so the calls of the previous one must go. Windows left
    // visible do no harm, since the expected list depends on the flags alone.
    windows.calls.clear();
    state.playlist_on = c.playlist;
    state.options_on = c.options;
    // ShowAll shows without docking, and it asks for the main window whatever the flags say.
    rules.ShowAll();
    EXPECT_EQ(windows.calls, c.shown) << c.playlist << " " << c.options;
  }
}

TEST_F(WindowRulesTest, HideAllHidesTheThreeAndKeepsTheFlags) {
  state.playlist_on = 1;
  state.options_on = 0;
  rules.HideAll();
  // The options window gets its call although its flag is 0 and it is already hidden.
  EXPECT_THAT(windows.calls, ElementsAre("hide main", "hide playlist", "hide options"));
  EXPECT_EQ(state.playlist_on, 1);
  EXPECT_EQ(state.options_on, 0);
}

TEST_F(WindowRulesTest, AlwaysOnTopSwitchesTheMarkTheThreeWindowsAndTheFlag) {
  state.playlist_on = 0;
  state.options_on = 1;
  rules.ToggleAlwaysOnTop();
  EXPECT_TRUE(windows.marked[MenuMark::AlwaysOnTop]);
  EXPECT_EQ(state.always_on_top, 1);
  EXPECT_THAT(windows.calls, ElementsAre("topmost main", "topmost playlist", "topmost options"));
  // Every window is on screen now, whatever its flag; the flags keep their values.
  EXPECT_TRUE(windows.visible[PlayerWindow::Playlist]);
  EXPECT_EQ(state.playlist_on, 0);
  EXPECT_EQ(state.options_on, 1);

  windows.calls.clear();
  rules.ToggleAlwaysOnTop();
  EXPECT_FALSE(windows.marked[MenuMark::AlwaysOnTop]);
  EXPECT_EQ(state.always_on_top, 0);
  EXPECT_THAT(windows.calls,
              ElementsAre("not topmost main", "not topmost playlist", "not topmost options"));
}

TEST_F(WindowRulesTest, AnAttachedWindowCreatedJoinsTheTopmostGroupOnlyWhenMarked) {
  rules.AttachedWindowCreated(PlayerWindow::Options);
  EXPECT_THAT(windows.calls, IsEmpty());
  windows.marked[MenuMark::AlwaysOnTop] = true;
  rules.AttachedWindowCreated(PlayerWindow::Playlist);
  EXPECT_THAT(windows.calls, ElementsAre("topmost playlist"));
}

TEST_F(WindowRulesTest, ABoxClickedMovesTheMarkAndTheFlag) {
  for (const OptionBox box : {OptionBox::Random, OptionBox::Repeat}) {
    const std::int16_t& flag = box == OptionBox::Random ? state.random_on : state.repeat_on;
    windows.ticked[box] = true;  // the button class has ticked it
    rules.OptionBoxChanged(box);
    EXPECT_TRUE(windows.marked[MarkOf(box)]);
    EXPECT_EQ(flag, 1);
    windows.ticked[box] = false;
    rules.OptionBoxChanged(box);
    EXPECT_FALSE(windows.marked[MarkOf(box)]);
    EXPECT_EQ(flag, 0);
  }
}

TEST_F(WindowRulesTest, TheMenuItemMovesTheBoxTheMarkAndTheFlagTogether) {
  rules.ToggleOption(OptionBox::Random);
  EXPECT_TRUE(windows.ticked[OptionBox::Random]);
  EXPECT_TRUE(windows.marked[MenuMark::Random]);
  EXPECT_EQ(state.random_on, 1);
  // Chosen twice: all three cleared.
  rules.ToggleOption(OptionBox::Random);
  EXPECT_FALSE(windows.ticked[OptionBox::Random]);
  EXPECT_FALSE(windows.marked[MenuMark::Random]);
  EXPECT_EQ(state.random_on, 0);
  // The other option is left alone.
  EXPECT_FALSE(windows.ticked[OptionBox::Repeat]);
  EXPECT_FALSE(windows.marked[MenuMark::Repeat]);
  EXPECT_EQ(state.repeat_on, 0);
}

TEST_F(WindowRulesTest, TheMenuItemGoesByTheMarkWhenTheBoxDisagrees) {
  // Box ticked, mark clear: the item ticks (no change, no handler) and sets the mark.
  windows.ticked[OptionBox::Repeat] = true;
  rules.ToggleOption(OptionBox::Repeat);
  EXPECT_THAT(windows.calls, IsEmpty());
  EXPECT_TRUE(windows.marked[MenuMark::Repeat]);
  EXPECT_EQ(state.repeat_on, 1);
}

TEST_F(WindowRulesTest, SettingABoxToItsValueRunsNothing) {
  // A flag as read from the settings file, not 0 or 1, stays until the box really changes.
  state.random_on = 7;
  rules.SetOptionBox(OptionBox::Random, false);
  EXPECT_THAT(windows.calls, IsEmpty());
  EXPECT_EQ(state.random_on, 7);
  rules.SetOptionBox(OptionBox::Random, true);
  EXPECT_THAT(windows.calls, ElementsAre("tick random"));
  EXPECT_TRUE(windows.marked[MenuMark::Random]);
  EXPECT_EQ(state.random_on, 1);
}

}  // namespace
}  // namespace sorane
