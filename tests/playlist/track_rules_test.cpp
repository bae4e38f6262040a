#include "playlist/track_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "playlist/adders.h"
#include "playlist/playlist.h"
#include "tests/playlist/vector_list_control.h"

namespace sorane {
namespace {

using namespace std::string_view_literals;

TEST(FindTrackTextTest, PositionOfLowerCaseFirstThenUpperCase) {
  struct Case {
    std::u16string_view path;
    std::size_t position;
  };
  const Case cases[] = {
      {u"C:\\Music\\a.mp3"sv, 11},
      {u"C:\\Music\\SONG.MP3"sv, 14},
      {u"C:\\Music\\song.Mp3"sv, 0},
      {u"C:\\Music\\song.mP3"sv, 0},
      {u"C:\\Music\\clip.mp3.txt"sv, 14},
      {u"D:\\a.mp3\\longname.mp3"sv, 5},   // the first one counts
      {u"D:\\x.MP3\\y.mp3\\z.MP3"sv, 11},  // ".mp3" wins over an earlier ".MP3"
      {u".mp3"sv, 1},
      {u""sv, 0},
      {u"C:\\mp3\\a.wav"sv, 0},  // no dot, no track
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindTrackText(c.path), c.position) << testing::PrintToString(std::u16string(c.path));
  }
}

TEST(FormDisplayNameTest, NeedsFourCharactersAfterTheLastBackslash) {
  struct Case {
    std::u16string_view path;
    std::optional<std::u16string_view> name;
  };
  const Case cases[] = {
      {u"C:\\Music\\Artist - Title.mp3"sv, u"Artist - Title"sv},
      {u"song.mp3"sv, u"song"sv},              // no backslash: the whole path is the file part
      {u"C:/Music/a.mp3"sv, u"C:/Music/a"sv},  // only "\" separates
      {u"C:\\M\\.mp3"sv, u""sv},               // exactly four characters: an empty name
      {u"abcd"sv, u""sv},
      {u"abc"sv, std::nullopt},
      {u"C:\\M\\abc"sv, std::nullopt},
      {u"C:\\Music\\"sv, std::nullopt},
      {u""sv, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto name = FormDisplayName(c.path);
    ASSERT_EQ(name.has_value(), c.name.has_value())
        << testing::PrintToString(std::u16string(c.path));
    if (name) EXPECT_EQ(*name, *c.name);
  }
}

// The whole rule as an adder applies it: refused paths leave the playlist as it was.
TEST(DisplayNameRuleTest, AcceptedPathsAndTheirNames) {
  struct Case {
    std::u16string_view path;
    std::optional<std::u16string_view> name;  // nullopt: refused
  };
  const Case cases[] = {
      {u"C:\\Music\\Artist - Title.mp3"sv, u"Artist - Title"sv},
      {u"C:\\Music\\SONG.MP3"sv, u"SONG"sv},
      {u"C:\\Music\\song.Mp3"sv, std::nullopt},
      {u"C:\\Music\\song.mP3"sv, std::nullopt},
      {u"C:\\Music\\clip.mp3.txt"sv, u"clip.mp3"sv},
      {u"D:\\a.mp3\\longname.mp3"sv, u"gname"sv},
      {u"D:\\x.MP3\\y.mp3\\longername.MP3"sv,
       u"longername"sv},  // cut by ".mp3" at 11, not ".MP3" at 5
      {u"C:\\Albums.mp3"sv, u"Albums"sv},
      {u"C:\\音楽\\曲名.mp3"sv, u"曲名"sv},
      // UTF-16 units, not code points: the note is two units, so ".mp3" stands at 6.
      {u"C:\\\U0001F3B5.mp3\\longname.mp3"sv, u"ngname"sv},
      {u"C:\\M\\.mp3"sv, u""sv},
      {u"C:\\Music\\notes.txt"sv, std::nullopt},
  };
  for (const auto& c : cases) {
    test::VectorListControl paths, names;
    Playlist playlist(paths, names);
    const AddOutcome outcome = AddTrack(playlist, std::u16string(c.path));
    const auto label = testing::PrintToString(std::u16string(c.path));
    if (c.name) {
      EXPECT_EQ(outcome, AddOutcome::kAdded) << label;
      ASSERT_EQ(names.items().size(), 1u) << label;
      EXPECT_EQ(names.items()[0], *c.name) << label;
      EXPECT_EQ(paths.items()[0], c.path) << label;  // stored exactly as given
    } else {
      EXPECT_EQ(outcome, AddOutcome::kRefused) << label;
      EXPECT_TRUE(paths.items().empty() && names.items().empty()) << label;
    }
  }
}

TEST(CutDisplayNameTest, KeepsTheLastCharacters) {
  EXPECT_EQ(CutDisplayName(u"longname", 5), u"gname");
  EXPECT_EQ(CutDisplayName(u"longname", 8), u"longname");
  EXPECT_EQ(CutDisplayName(u"longname", 9), u"longname");
  EXPECT_EQ(CutDisplayName(u"", 1), u"");
}

}  // namespace
}  // namespace sorane
