/*
 * Checks the polling of global hot keys by giving PollHotKeys a key-state function in place of the
 * system's. One call is one tick: it walks a table of Ctrl+Shift+letter combinations and returns
 * the command of the first one that is fully down, or nothing. The fake also logs each key asked
 * for, so the tests can check the walk itself.
 */
#include "ui/input/hotkey_poll.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace sorane {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Windows virtual-key codes; a letter's code is its upper-case character, so 'M' can be used
// directly.
constexpr int kShift = 16;
constexpr int kCtrl = 17;
constexpr std::int16_t kDown = -128;  // what GetKeyState gives for a pressed key

// A key state in which the listed keys report the given values; every other key reads 0.
struct FakeKeyboard {
  std::map<int, std::int16_t> state;
  std::vector<int> asked;
  // The function captures this, so the FakeKeyboard must outlive it.
  KeyStateFn Fn() {
    return [this](int key) {
      // The key is logged before the lookup, so keys that are up appear in the list too.
      asked.push_back(key);
      const auto it = state.find(key);
      return it == state.end() ? std::int16_t{0} : it->second;
    };
  }
};

TEST(HotKeyPollTest, EachCombinationGivesItsCommand) {
  const struct {
    char letter;
    Command command;
  } cases[] = {
      {'M', Command::Play}, {'N', Command::NextTrack}, {'B', Command::PreviousTrack},
      {'V', Command::Stop}, {'F', Command::ShowAll},   {'D', Command::HideAll},
  };
  for (const auto& c : cases) {
    FakeKeyboard keys;
    // The list replaces the whole state, so exactly these three keys are down.
    keys.state = {{kCtrl, kDown}, {kShift, kDown}, {c.letter, kDown}};
    EXPECT_EQ(PollHotKeys(keys.Fn()), c.command) << c.letter;
  }
}

TEST(HotKeyPollTest, NeedsCtrlShiftAndALetterOfTheTable) {
  const struct {
    const char* name;
    std::map<int, std::int16_t> state;
  } cases[] = {
      {"nothing", {}},
      {"Ctrl+N", {{kCtrl, kDown}, {'N', kDown}}},
      {"Shift+N", {{kShift, kDown}, {'N', kDown}}},
      {"Ctrl+Shift", {{kCtrl, kDown}, {kShift, kDown}}},
      {"Ctrl+Shift+Q (keyboard only)", {{kCtrl, kDown}, {kShift, kDown}, {'Q', kDown}}},
      {"Ctrl+Shift+E", {{kCtrl, kDown}, {kShift, kDown}, {'E', kDown}}},
  };
  for (const auto& c : cases) {
    FakeKeyboard keys;
    keys.state = c.state;
    EXPECT_EQ(PollHotKeys(keys.Fn()), std::nullopt) << c.name;
  }
}

// The limit lies between -101 and -100. Read as unsigned, -128 would be 65408 and would not be
// below it, so the sign must be kept.
TEST(HotKeyPollTest, DownMeansBelowMinus100ReadAsSigned16Bit) {
  const struct {
    std::int16_t value;
    bool down;
  } cases[] = {
      {-128, true},    // 0xFF80: down
      {-127, true},    // 0xFF81: down and toggled
      {-32768, true},  // 0x8000: the bare key-down bit
      {-101, true},   {-100, false}, {-1, false},    {0, false},
      {1, false},     {127, false},  {32767, false},
  };
  for (const auto& c : cases) {
    // Each of the three keys in turn carries the value under test.
    for (const int tested : {kCtrl, kShift, int{'N'}}) {
      FakeKeyboard keys;
      keys.state = {{kCtrl, kDown}, {kShift, kDown}, {'N', kDown}};
      // The other two keys stay down, so the tested key alone decides the result.
      keys.state[tested] = c.value;
      const auto expected = c.down ? std::optional(Command::NextTrack) : std::nullopt;
      EXPECT_EQ(PollHotKeys(keys.Fn()), expected) << c.value << " on key " << tested;
    }
  }
}

TEST(HotKeyPollTest, AsksAllThreeKeysOfEachCombinationInTableOrder) {
  FakeKeyboard keys;
  EXPECT_EQ(PollHotKeys(keys.Fn()), std::nullopt);
  // Six combinations of three keys make 18 questions. Ctrl is up here, yet Shift and the letter
  // are still asked for each time.
  EXPECT_THAT(keys.asked, ElementsAreArray({kCtrl, kShift, int{'M'}, kCtrl, kShift, int{'N'}, kCtrl,
                                            kShift, int{'B'}, kCtrl, kShift, int{'V'}, kCtrl,
                                            kShift, int{'F'}, kCtrl, kShift, int{'D'}}));
}

TEST(HotKeyPollTest, TheFirstMatchEndsTheTick) {
  FakeKeyboard keys;
  keys.state = {{kCtrl, kDown}, {kShift, kDown}, {'B', kDown}, {'N', kDown}, {'D', kDown}};
  // N, B and D are all down; N wins because it comes before them in the table. The walk stops
  // after six questions.
  EXPECT_EQ(PollHotKeys(keys.Fn()), Command::NextTrack);
  EXPECT_THAT(keys.asked, ElementsAre(kCtrl, kShift, 'M', kCtrl, kShift, 'N'));
}

TEST(HotKeyPollTest, KeepsNoMemoryBetweenTicks) {
  FakeKeyboard keys;
  keys.state = {{kCtrl, kDown}, {kShift, kDown}, {'F', kDown}};
  EXPECT_EQ(PollHotKeys(keys.Fn()), Command::ShowAll);
  // A held combination gives its command again on the next tick.
  EXPECT_EQ(PollHotKeys(keys.Fn()), Command::ShowAll);
  keys.state.erase('F');
  EXPECT_EQ(PollHotKeys(keys.Fn()), std::nullopt);
}

}  // namespace
}  // namespace sorane
