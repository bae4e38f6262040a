/*
 * Checks how paths from the file dialog, from a drop and from a direct AddTrack call become
 * playlist entries. Each test hands text to one of these functions and compares the two lists
 * behind the Playlist, paths and names, which must stay in step. The dialog and drop functions
 * also take a function that decides under which path a file is stored. Running the same files
 * through both ways in must give the same lists.
 */
#include "playlist/adders.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/playlist/kept_paths.h"
#include "tests/playlist/vector_list_control.h"

namespace sorane {
namespace {

using namespace std::string_view_literals;
using Items = std::vector<std::u16string>;

TEST(AddChosenFilesTest, OnePathOrFolderAndNames) {
  struct Case {
    const char* label;
    // Needs the sv literals: the dialog's parts are separated by null characters, and a plain
    // literal would end at the first. A name starting with a digit from 0 to 7 cannot directly
    // follow \0 in a literal, as the digit would join the escape.
    std::u16string_view result;
    Items paths;
    Items names;
  };
  // A result without a null is one full path; otherwise the first part is the folder and the rest
  // are names in it. Only .mp3 and .MP3 pass, so x.Mp3 is refused. A backslash is put between
  // folder and name even after "C:\", which gives two.
  const Case cases[] = {
      {"cancel", u""sv, {}, {}},
      {"one file", u"C:\\Music\\Intro.mp3"sv, {u"C:\\Music\\Intro.mp3"}, {u"Intro"}},
      {"one file that is no track", u"C:\\Music\\x.Mp3"sv, {}, {}},
      {"several, in the dialog's order",
       u"C:\\Music\0b.mp3\0a.mp3\0c.mp3"sv,
       {u"C:\\Music\\b.mp3", u"C:\\Music\\a.mp3", u"C:\\Music\\c.mp3"},
       {u"b", u"a", u"c"}},
      {"root folder keeps its own backslash",
       u"C:\\\0a.mp3\0b.MP3"sv,
       {u"C:\\\\a.mp3", u"C:\\\\b.MP3"},
       {u"a", u"b"}},
      {"refused names are skipped",
       u"C:\\Music\0x.Mp3\0ab\0notes.txt\0y.mp3"sv,
       {u"C:\\Music\\y.mp3"},
       {u"y"}},
      {"Japanese names",
       u"C:\\音楽\0表示.mp3\0ソフト.MP3"sv,
       {u"C:\\音楽\\表示.mp3", u"C:\\音楽\\ソフト.MP3"},
       {u"表示", u"ソフト"}},
  };
  for (const auto& c : cases) {
    test::VectorListControl paths, names;
    Playlist playlist(paths, names);
    AddChosenFiles(playlist, c.result, &test::KeptAsGiven);
    EXPECT_EQ(paths.items(), c.paths) << c.label;
    EXPECT_EQ(names.items(), c.names) << c.label;
  }
}

TEST(AddDroppedPathsTest, TakesTracksInDropOrderAndSkipsTheRest) {
  test::VectorListControl paths, names;
  Playlist playlist(paths, names);
  // An entry already present must stay in front. The drop is added behind it, and a.mp3, dropped
  // twice, is stored twice: duplicates are not filtered.
  playlist.Append(u"C:\\Music\\old.mp3", u"old");
  const Items dropped = {u"C:\\Music\\a.mp3", u"C:\\Music\\notes.txt",
                         u"C:\\Music\\B.MP3", u"C:\\Albums.mp3",
                         u"C:\\ab",           u"C:\\Music\\a.mp3"};
  AddDroppedPaths(playlist, dropped, &test::KeptAsGiven);
  EXPECT_EQ(names.items(), (Items{u"old", u"a", u"B", u"Albums", u"a"}));
  EXPECT_EQ(paths.items(), (Items{u"C:\\Music\\old.mp3", u"C:\\Music\\a.mp3", u"C:\\Music\\B.MP3",
                                  u"C:\\Albums.mp3", u"C:\\Music\\a.mp3"}));
}

// Names outside the ANSI code page are stored by the name that reaches the same file, and
// named after it; a file that has no such name is skipped, in the dialog as in a drop.
TEST(AddKeptPathsTest, StoresTheNameThatReachesTheFile) {
  // Six files go in and four remain. Hyperballad has a plain name, but its folder does not, so
  // only the folder part is replaced; a.mp3 needs no change at all.
  const Items kept_paths = {u"C:\\K-pop\\06D6A2~1.MP3", u"C:\\BJRK~1\\JGA~1.MP3",
                            u"C:\\BJRK~1\\Hyperballad.mp3", u"C:\\M\\a.mp3"};
  const Items kept_names = {u"06D6A2~1", u"JGA~1", u"Hyperballad", u"a"};

  test::VectorListControl dropped_paths, dropped_names;
  Playlist dropped_to(dropped_paths, dropped_names);
  const Items dropped = {u"C:\\K-pop\\06 한국어 노래.mp3",
                         u"C:\\Björk\\Jóga.mp3",
                         u"C:\\Björk\\é.Mp3",  // refused as "e.Mp3" would be
                         u"C:\\M\\🎵 no short name.mp3",
                         u"C:\\Björk\\Hyperballad.mp3",
                         u"C:\\M\\a.mp3"};
  AddDroppedPaths(dropped_to, dropped, &test::KeptLikeAVolume);
  EXPECT_EQ(dropped_paths.items(), kept_paths);
  EXPECT_EQ(dropped_names.items(), kept_names);

  test::VectorListControl chosen_paths, chosen_names;
  Playlist chosen_to(chosen_paths, chosen_names);
  // Three calls because one dialog result holds a single folder. In sequence they bring in the
  // files in the same order as the drop, so both can be held against the same expected lists.
  AddChosenFiles(chosen_to, u"C:\\K-pop\\06 한국어 노래.mp3", &test::KeptLikeAVolume);
  AddChosenFiles(chosen_to, u"C:\\Björk\0Jóga.mp3\0é.Mp3\0Hyperballad.mp3"sv,
                 &test::KeptLikeAVolume);
  AddChosenFiles(chosen_to, u"C:\\M\0🎵 no short name.mp3\0a.mp3"sv, &test::KeptLikeAVolume);
  EXPECT_EQ(chosen_paths.items(), kept_paths);
  EXPECT_EQ(chosen_names.items(), kept_names);
}

TEST(AddTrackTest, ReportsWhyAPathWasNotTaken) {
  test::VectorListControl paths, names;
  Playlist playlist(paths, names);
  EXPECT_EQ(AddTrack(playlist, u"C:\\M\\a.mp3"), AddOutcome::kAdded);
  EXPECT_EQ(AddTrack(playlist, u"C:\\M\\a.wav"), AddOutcome::kRefused);
  EXPECT_EQ(AddTrack(playlist, u"C:\\M\\abc"), AddOutcome::kNoName);
  EXPECT_EQ(AddTrack(playlist, u""), AddOutcome::kNoName);
  // Only the first call may have added something; the three that report a reason must leave the
  // list as it was.
  EXPECT_EQ(paths.items().size(), 1u);
}

}  // namespace
}  // namespace sorane
