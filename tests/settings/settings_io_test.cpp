#include "settings/settings_io.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/settings/fake_profile.h"
#include "tests/settings/module_flags.h"
#include "tests/settings/recording_windows.h"

namespace sorane {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::FakeProfile;
using testing::RecordingWindows;

constexpr std::u16string_view kPath = u"C:\\Sorane\\Sorane.ini";

// Builds profile entries from key and value alone by looking up the section in kSettingKeys. A key
// spelled differently from the table adds nothing and reports nothing, which is why the
// letter-case test below writes its entries out in full.
std::vector<FakeProfile::Entry> File(
    std::initializer_list<std::pair<const char16_t*, const char16_t*>> keys) {
  std::vector<FakeProfile::Entry> entries;
  for (const auto& [key, value] : keys) {
    for (const SettingKey& s : kSettingKeys) {
      if (s.key == key) entries.push_back({std::u16string(s.section), key, value});
    }
  }
  return entries;
}

TEST(SettingsLoadTest, AppliesTheFileInOrder) {
  struct Case {
    const char* name;
    std::vector<FakeProfile::Entry> file;
    std::vector<std::string> calls;
    RunState flags;
  };
  const auto flags = testing::Flags;
  const Case cases[] = {
      {"all on",
       File({{u"X", u"-150"},
             {u"Y", u"300"},
             {u"PL", u"1"},
             {u"Option", u"1"},
             {u"Always", u"1"},
             {u"RANDOM", u"1"},
             {u"REPEAT", u"1"}}),
       {"Left=-150", "Top=300", "Show Playlist", "Show Options", "Topmost Main", "Topmost Playlist",
        "Topmost Options", "Check AlwaysOnTop", "Check Random", "Tick Random", "Check Repeat",
        "Tick Repeat"},
       flags(1, 1, 1, 1, 1)},
      {"always on top alone shows all three and keeps the window flags",
       File({{u"PL", u"0"}, {u"Option", u"0"}, {u"Always", u"1"}}),
       {"Left=0", "Top=0", "Topmost Main", "Topmost Playlist", "Topmost Options", "Check AlwaysOnTop"},
       flags(0, 0, 1, 0, 0)},
      {"other numbers are off and kept",
       File({{u"PL", u"2"},
             {u"Option", u"-1"},
             {u"Always", u"-7"},
             {u"RANDOM", u"3"},
             {u"REPEAT", u"32767"}}),
       {"Left=0", "Top=0"},
       flags(2, -1, -7, 3, 32767)},
      {"keys in other letter case",
       {{u"window", u"pl", u"1"}, {u"OPTION", u"repeat", u"1"}},
       {"Left=0", "Top=0", "Show Playlist", "Check Repeat", "Tick Repeat"},
       flags(1, 0, 0, 0, 1)},
  };
  for (const Case& c : cases) {
    FakeProfile profile;
    profile.files[std::u16string(kPath)] = c.file;
    RecordingWindows windows;
    RunState state;
    const SettingsAsRead as_read = LoadSettings(profile, kPath, state, windows);
    EXPECT_THAT(windows.calls, ElementsAreArray(c.calls)) << c.name;
    EXPECT_EQ(state.playlist_on, c.flags.playlist_on) << c.name;
    EXPECT_EQ(state.options_on, c.flags.options_on) << c.name;
    EXPECT_EQ(state.always_on_top, c.flags.always_on_top) << c.name;
    EXPECT_EQ(state.random_on, c.flags.random_on) << c.name;
    EXPECT_EQ(state.repeat_on, c.flags.repeat_on) << c.name;
    for (const auto& text : as_read.text) EXPECT_FALSE(text) << c.name;
  }
}

TEST(SettingsLoadTest, AMissingFileGivesTheDefaults) {
  FakeProfile profile;
  RecordingWindows windows;
  RunState state;
  // These flags start on, so a load that skipped missing keys would leave a 1 behind.
  state.playlist_on = state.always_on_top = state.repeat_on = 1;
  LoadSettings(profile, kPath, state, windows);
  EXPECT_THAT(windows.calls, ElementsAre("Left=0", "Top=0"));
  EXPECT_EQ(state.playlist_on, 0);
  EXPECT_EQ(state.always_on_top, 0);
  EXPECT_EQ(state.repeat_on, 0);
}

TEST(SettingsSaveTest, WritesSevenKeysInOrder) {
  FakeProfile profile;
  RecordingWindows windows;
  windows.left = -150;
  windows.top = 4350;
  RunState state;
  state.playlist_on = 1;
  state.options_on = 2;
  state.always_on_top = 0;
  state.random_on = 1;
  state.repeat_on = -1;
  // The flags are written as the numbers they hold: 2 and -1 are not turned into 0 or 1. The empty
  // last argument means there are no texts to restore.
  SaveSettings(profile, kPath, state, windows, {});
  EXPECT_THAT(profile.Lines(kPath),
              ElementsAre("Position|X=-150", "Position|Y=4350", "Window|PL=1", "Window|Option=2",
                          "Window|Always=0", "Option|RANDOM=1", "Option|REPEAT=-1"));
}

// Values a 16-bit flag cannot carry: off for the run, and the file keeps them.
TEST(SettingsRoundTripTest, ValuesAFlagCannotHoldAreOffAndWrittenBackAsRead) {
  struct Case {
    const char* section;
    const char16_t* key;
    const char16_t* text;
  };
  // Several texts would switch a flag on if read loosely. 65537 cut to 16 bits is 1, and "1.5" or
  // "1 2" read up to the first character that is no digit is also 1. -32769 lies one below the
  // smallest 16-bit value.
  const Case cases[] = {
      {"Window", u"Always", u""},       {"Window", u"Always", u"abc"},
      {"Window", u"Always", u"1.5"},    {"Window", u"Always", u"0x1"},
      {"Window", u"Always", u"70000"},  {"Window", u"Always", u"-40000"},
      {"Window", u"Always", u"1 2"},    {"Window", u"PL", u"70000"},
      {"Window", u"Option", u"-32769"}, {"Option", u"RANDOM", u"65537"},
      {"Option", u"REPEAT", u"99999"},
  };
  for (const Case& c : cases) {
    FakeProfile profile;
    profile.files[std::u16string(kPath)] = File({{c.key, c.text}});
    RecordingWindows windows;
    RunState state;
    const SettingsAsRead as_read = LoadSettings(profile, kPath, state, windows);
    const std::string what = testing::Narrow(c.key) + "=" + testing::Narrow(c.text);
    EXPECT_THAT(windows.calls, ElementsAre("Left=0", "Top=0")) << what;
    // The other four flags have no entry in the file, so they are off by default.
    for (std::int16_t flag : {state.playlist_on, state.options_on, state.always_on_top,
                              state.random_on, state.repeat_on}) {
      EXPECT_FALSE(IsOn(flag)) << what;
    }
    // Emptying the profile proves that the text found below was written by the save from as_read
    // and was not simply left over.
    profile.files.clear();
    SaveSettings(profile, kPath, state, windows, as_read);
    const auto lines = profile.Lines(kPath);
    EXPECT_THAT(lines, ::testing::Contains(c.section + ("|" + what)));
    // Seven lines mean that the kept text replaces the number for its key and is not written in
    // addition to it.
    EXPECT_EQ(lines.size(), 7u);
  }
}

TEST(SettingsRoundTripTest, ACommandThatSetsTheFlagOverridesTheTextAsRead) {
  FakeProfile profile;
  profile.files[std::u16string(kPath)] = File({{u"Always", u"abc"}, {u"PL", u"70000"}});
  RecordingWindows windows;
  RunState state;
  const SettingsAsRead as_read = LoadSettings(profile, kPath, state, windows);
  // Both flags are off after the load, yet setting 0 must still count as a change. The value
  // loaded for "abc" therefore has to be off and different from 0, or the save could not tell this
  // command from no command.
  state.always_on_top = 0;
  state.playlist_on = 1;
  SaveSettings(profile, kPath, state, windows, as_read);
  EXPECT_THAT(profile.Lines(kPath), ::testing::IsSupersetOf({"Window|PL=1", "Window|Always=0"}));
}

TEST(SettingsRoundTripTest, ASavedStateComesBackAtTheNextStart) {
  FakeProfile profile;
  RecordingWindows before;
  // Negative positions must survive the trip through text and back.
  before.left = -4500;
  before.top = -15;
  RunState saved;
  saved.playlist_on = 1;
  saved.options_on = 0;
  saved.always_on_top = 1;
  saved.random_on = 0;
  saved.repeat_on = 1;
  SaveSettings(profile, kPath, saved, before, {});

  // A second recorder and state start at their defaults, so what they hold afterwards came through
  // the profile.
  RecordingWindows after;
  RunState loaded;
  LoadSettings(profile, kPath, loaded, after);
  EXPECT_EQ(after.left, -4500.0f);
  EXPECT_EQ(after.top, -15.0f);
  EXPECT_EQ(loaded.playlist_on, 1);
  EXPECT_EQ(loaded.options_on, 0);
  EXPECT_EQ(loaded.always_on_top, 1);
  EXPECT_EQ(loaded.random_on, 0);
  EXPECT_EQ(loaded.repeat_on, 1);
}

}  // namespace
}  // namespace sorane
