/*
 * Drives a Playlist over two in-memory list controls and checks that entry i of the path list
 * stays paired with entry i of the name list through appends, removals, clearing and a full list.
 * Both controls write to one shared journal, so a test can compare the exact order of changes as
 * well as the final contents. Selection and focus are set on the name list directly, because the
 * playlist reads them from there. The last test uses controls that also log update brackets and
 * checks where these fall around a run of changes.
 */
#include "playlist/playlist.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "playlist/adders.h"
#include "tests/playlist/kept_paths.h"
#include "tests/playlist/vector_list_control.h"

namespace sorane {
namespace {

using Journal = std::vector<std::string>;

// Declaration order matters: the lists keep the address of the journal, and the playlist is built
// on the lists, so each must exist before the next.
struct Lists {
  Journal journal;
  test::VectorListControl paths{"paths", &journal};
  test::VectorListControl names{"names", &journal};
  Playlist playlist{paths, names};

  // Entry i gets a one-letter name, A for 0, B for 1, and a path such as "C:\M\A.mp3". The letter
  // then stands at index 5 of the path, where RemoveSelectedNeedsAFocusedEntry picks it out.
  void Fill(int count) {
    for (int i = 0; i < count; ++i) {
      const std::u16string n(1, static_cast<char16_t>(u'A' + i));
      playlist.Append(u"C:\\M\\" + n + u".mp3", n);
    }
    // Drops the calls made by filling, so the journal holds just what a test does afterwards.
    journal.clear();
  }
};

TEST(PlaylistTest, EveryChangeTouchesBothListsInTheirOrder) {
  Lists l;
  EXPECT_TRUE(l.playlist.Append(u"C:\\M\\a.mp3", u"a"));
  l.playlist.RemoveAt(0);
  l.playlist.Append(u"C:\\M\\b.mp3", u"b");
  l.playlist.RemoveAt(1);  // past the end: nothing
  l.playlist.RemoveAt(-1);
  l.playlist.Clear();
  // Adding and removing touch paths first, but Clear empties names first. The two RemoveAt calls
  // outside the list leave no entry.
  EXPECT_EQ(l.journal,
            (Journal{"paths.AddItem", "names.AddItem", "paths.RemoveItem", "names.RemoveItem",
                     "paths.AddItem", "names.AddItem", "names.Clear", "paths.Clear"}));
}

TEST(PlaylistTest, ReadsComeFromTheirLists) {
  Lists l;
  l.playlist.Append(u"C:\\M\\a.mp3", u"a");
  l.playlist.Append(u"C:\\M\\a.mp3", u"a");  // duplicates are fine
  l.names.Select(1);
  l.names.SetFocus(1);
  EXPECT_EQ(l.playlist.Count(), 2);
  EXPECT_EQ(l.playlist.PathCount(), 2);
  EXPECT_EQ(l.playlist.Path(1), u"C:\\M\\a.mp3");
  EXPECT_EQ(l.playlist.Name(1), u"a");
  // Index 2 is one past the last of two entries and reads as empty text.
  EXPECT_EQ(l.playlist.Path(2), u"");
  EXPECT_EQ(l.playlist.FocusIndex(), 1);
  EXPECT_TRUE(l.playlist.Selected(1));
  EXPECT_FALSE(l.playlist.Selected(0));
}

TEST(PlaylistTest, RemoveSelectedNeedsAFocusedEntry) {
  struct Case {
    const char* label;
    int count;
    std::vector<std::int16_t> selected;
    // A focus of -1, or one equal to the count, means no focused entry, and then nothing is
    // removed even if entries are selected.
    std::int16_t focus;
    std::u16string left;  // names of the entries that stay, in order
  };
  // In the first case, removing B at 1 moves D from 3 to 2. Going on with the old index 3 would
  // take E and leave ACD instead of ACE.
  const Case cases[] = {
      {"2nd and 4th of five, focus on one of them", 5, {1, 3}, 1, u"ACE"},
      {"three selected, focus on an unselected one", 5, {0, 2, 4}, 1, u"BD"},
      {"neighbours: the next entry moves into place", 5, {1, 2}, 2, u"ADE"},
      {"all of them", 4, {0, 1, 2, 3}, 3, u""},
      {"the last one", 3, {2}, 0, u"AB"},
      {"no focus, selection ignored", 5, {1, 3}, -1, u"ABCDE"},
      {"focus past the end", 3, {0}, 3, u"ABC"},
      {"focus but nothing selected", 3, {}, 1, u"ABC"},
      {"empty playlist", 0, {}, 0, u""},
  };
  for (const auto& c : cases) {
    Lists l;
    l.Fill(c.count);
    for (auto s : c.selected) l.names.Select(s);
    l.names.SetFocus(c.focus);
    l.playlist.RemoveSelected();
    std::u16string names, paths;
    for (const auto& n : l.names.items()) names += n;
    for (const auto& p : l.paths.items()) paths += p.substr(5, 1);  // "C:\M\X.mp3" -> "X"
    EXPECT_EQ(names, c.left) << c.label;
    EXPECT_EQ(paths, c.left) << c.label;
  }
}

TEST(PlaylistTest, StopsAcceptingAtCapacityWithBothListsInStep) {
  Lists l;
  std::vector<std::u16string> dropped;
  // Two paths more than fit, so the run has to stop inside the drop. Names repeat after 26
  // entries, which is fine as duplicates are accepted.
  for (int i = 0; i < Playlist::kCapacity + 2; ++i) {
    dropped.push_back(u"C:\\M\\" + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)) +
                      u".mp3");
  }
  AddDroppedPaths(l.playlist, dropped, &test::KeptAsGiven);
  EXPECT_EQ(l.paths.items().size(), static_cast<std::size_t>(Playlist::kCapacity));
  EXPECT_EQ(l.names.items().size(), static_cast<std::size_t>(Playlist::kCapacity));
  EXPECT_TRUE(l.playlist.Full());
  // Append and AddTrack each report the full list in their own way; the counts below show that
  // neither list grew by half an entry.
  EXPECT_FALSE(l.playlist.Append(u"C:\\M\\z.mp3", u"z"));
  EXPECT_EQ(AddTrack(l.playlist, u"C:\\M\\z.mp3"), AddOutcome::kFull);
  EXPECT_EQ(l.playlist.Count(), Playlist::kCapacity);
  EXPECT_EQ(l.playlist.PathCount(), Playlist::kCapacity);
  // Room again after a removal.
  l.playlist.RemoveAt(0);
  // The removal freed one place, and the new track takes the last index, not the gap at 0.
  EXPECT_EQ(AddTrack(l.playlist, u"C:\\M\\z.mp3"), AddOutcome::kAdded);
  EXPECT_EQ(l.playlist.Name(Playlist::kCapacity - 1), u"z");
}

// A list that can hold back its drawing: long runs of changes come inside one update.
class HoldingListControl : public test::VectorListControl, public ListUpdates {
 public:
  using VectorListControl::VectorListControl;
  // Goes to the same journal as the changes, so the log shows what happened inside the bracket and
  // what outside.
  void BeginUpdate() override { Log("BeginUpdate"); }
  void EndUpdate() override { Log("EndUpdate"); }
};

TEST(PlaylistTest, LongRunsOfChangesComeInsideOneUpdate) {
  Journal journal;
  HoldingListControl paths{"paths", &journal}, names{"names", &journal};
  Playlist playlist(paths, names);
  // The .txt path is refused, which leaves two pairs of AddItem. One update spans the whole drop,
  // and the brackets nest: paths opens first and closes last.
  const std::vector<std::u16string> dropped = {u"C:\\M\\a.mp3", u"C:\\M\\b.txt", u"C:\\M\\c.mp3"};
  AddDroppedPaths(playlist, dropped, &test::KeptAsGiven);
  EXPECT_EQ(journal,
            (Journal{"paths.BeginUpdate", "names.BeginUpdate", "paths.AddItem", "names.AddItem",
                     "paths.AddItem", "names.AddItem", "names.EndUpdate", "paths.EndUpdate"}));
  journal.clear();
  names.Select(0);
  names.SetFocus(0);
  playlist.RemoveSelected();
  EXPECT_EQ(journal, (Journal{"paths.BeginUpdate", "names.BeginUpdate", "paths.RemoveItem",
                              "names.RemoveItem", "names.EndUpdate", "paths.EndUpdate"}));
  journal.clear();
  // RemoveItem of this control does not move the focus, which still stands at 0, so it is taken
  // away by hand.
  names.SetFocus(-1);
  playlist.RemoveSelected();  // nothing to do, nothing held back
  EXPECT_EQ(journal, Journal{});
}

}  // namespace
}  // namespace sorane
