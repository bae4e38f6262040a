#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "player/track_player.h"
#include "tests/playlist/vector_list_control.h"

namespace sorane {
namespace {

using test::VectorListControl;

// Records every call into the decoder and the window in one journal, so the tests can see
// the order of the steps.
struct World : Decoder, PlayerView, FileExistence {
  std::vector<std::string> journal;
  std::set<std::u16string> existing;
  std::map<std::u16string, Opened> readable;  // files the decoder can open
  std::int32_t state = 0, pos = 0;
  bool random_box = false, repeat_box = false;  // the options strip's boxes
  std::u16string elapsed = u"00:00", total = u"00:00", title;

  void Start() override { journal.push_back("start"); }
  void Finish() override { journal.push_back("finish"); }
  bool Open(const std::u16string& path, Opened& info) override {
    journal.push_back("open");
    auto found = readable.find(path);
    if (found == readable.end()) return false;
    info = found->second;
    return true;
  }
  void Play() override { journal.push_back("play"); }
  void Stop() override { journal.push_back("stop"); }
  void Close() override { journal.push_back("close"); }
  std::int32_t GetState(std::int32_t& p) override {
    journal.push_back("getState");
    p = pos;
    return state;
  }
  void SetElapsedText(const std::u16string& t) override {
    elapsed = t;
    journal.push_back("elapsed");
  }
  void SetTotalText(const std::u16string& t) override {
    total = t;
    journal.push_back("total");
  }
  void SetTitleText(const std::u16string& t) override {
    title = t;
    journal.push_back("title");
  }
  bool Ticked(OptionBox box) const override {
    return box == OptionBox::Random ? random_box : repeat_box;
  }
  void StopMonitor() override { journal.push_back("timer off"); }
  void StartMonitor() override { journal.push_back("timer on"); }
  void ShowCannotOpen() override { journal.push_back("message"); }
  Existence Check(const std::u16string& path) const override {
    return existing.count(path) ? Existence::kExists : Existence::kMissing;
  }
};

class TrackPlayerTest : public ::testing::Test {
 protected:
  // Makes three kinds of entry: playable (the default), missing (exists = false) and present but
  // refused by the decoder (seconds below 0). The playlist gets the entry in all three cases. With
  // an empty title the tests expect the playlist name to be shown instead.
  void Add(const std::u16string& path, const std::u16string& name, bool exists = true,
           const std::u16string& title = u"", std::int32_t seconds = 0) {
    playlist.Append(path, name);
    if (exists) world.existing.insert(path);
    if (exists && seconds >= 0) world.readable[path] = {title, seconds};
  }
  std::vector<std::u16string> Names() const {
    std::vector<std::u16string> out;
    for (std::int16_t i = 0; i < playlist.Count(); ++i) out.push_back(playlist.Name(i));
    return out;
  }

  // The order of these members matters: they are built from top to bottom, and playlist takes the
  // two lists, then player takes state, playlist and world.
  RunState state;
  VectorListControl paths, names;
  Playlist playlist{paths, names};
  World world;
  TrackPlayer player{state, playlist, world, world, world};
};

TEST_F(TrackPlayerTest, PlaysInOrderAndShowsTitleAndLength) {
  // The title must be cut at the null character, dropping "junk", and is shown with a space in
  // front. 3665 seconds are 61 * 60 + 5, shown as 61:05: minutes run past 59 and no hours appear.
  Add(u"C:\\M\\a.mp3", u"a", true, std::u16string(u"Hello World") + u'\0' + u"junk", 3665);
  state.play_state = PlayState::kStopped;
  player.PlayTrack(0);
  EXPECT_EQ(world.journal, (std::vector<std::string>{"elapsed", "stop", "close", "open", "title",
                                                     "total", "play"}));
  EXPECT_EQ(world.title, u" Hello World");
  EXPECT_EQ(world.total, u"61:05");
  EXPECT_EQ(state.play_state, PlayState::kPlaying);
}

TEST_F(TrackPlayerTest, MissingFileIsDroppedSilentlyAtItsIndex) {
  Add(u"C:\\M\\a.mp3", u"a");
  Add(u"C:\\M\\gone.mp3", u"gone", false);
  Add(u"C:\\M\\c.mp3", u"c");
  // Index 1 is the missing file. Once it is removed, c moves from 2 to 1, so the unchanged index
  // already points at the following track.
  state.current_index = 1;
  player.Play();
  EXPECT_EQ(Names(), (std::vector<std::u16string>{u"a", u"c"}));
  EXPECT_EQ(paths.ListCount(), 2);
  EXPECT_EQ(paths.List(1), u"C:\\M\\c.mp3");
  EXPECT_EQ(state.current_index, 1);
  EXPECT_EQ(state.play_state, PlayState::kStopped);
  EXPECT_EQ(std::count(world.journal.begin(), world.journal.end(), "open"), 0);
  EXPECT_EQ(std::count(world.journal.begin(), world.journal.end(), "message"), 0);
  player.Play();  // the entry that moved up plays next
  EXPECT_EQ(state.play_state, PlayState::kPlaying);
  EXPECT_EQ(world.title, u" c");
}

TEST_F(TrackPlayerTest, UnreadableFileIsReportedAndKept) {
  Add(u"C:\\M\\good.mp3", u"good", true, u"Good", 59);
  Add(u"C:\\M\\bad.mp3", u"bad", true, u"", -1);  // exists, but the decoder refuses it
  player.PlayTrack(0);
  state.current_index = 1;
  player.Play();
  // The second call shows that the refused entry is still in place and is tried again: two
  // attempts, two messages, no skipping ahead.
  player.Play();
  EXPECT_EQ(std::count(world.journal.begin(), world.journal.end(), "message"), 2);
  EXPECT_EQ(playlist.Count(), 2);
  EXPECT_EQ(state.play_state, PlayState::kStopped);
  EXPECT_EQ(world.title, u" Good");  // the previous track's title and length stay
  EXPECT_EQ(world.total, u"00:59");
  EXPECT_EQ(world.elapsed, u"00:00");
}

TEST_F(TrackPlayerTest, IndexOutsideThePlaylistPlaysAndRemovesNothing) {
  Add(u"C:\\M\\a.mp3", u"a");
  Add(u"C:\\M\\b.mp3", u"b");
  // One below the first entry, exactly the count (the first index past the end), and far beyond
  // it. The current track is still stopped and closed, but nothing is opened.
  for (std::int16_t index : {std::int16_t{-1}, std::int16_t{2}, std::int16_t{300}}) {
    world.journal.clear();
    player.PlayTrack(index);
    EXPECT_EQ(playlist.Count(), 2);
    EXPECT_EQ(world.journal, (std::vector<std::string>{"elapsed", "stop", "close"}));
  }
}

TEST_F(TrackPlayerTest, EmptyPlaylistOnlyStops) {
  state.play_state = PlayState::kPlaying;
  player.Play();
  EXPECT_EQ(world.journal, (std::vector<std::string>{"elapsed", "stop", "close"}));
  EXPECT_EQ(state.play_state, PlayState::kStopped);
}

TEST_F(TrackPlayerTest, RandomPlayDrawsFromTheFixedSequenceAndDoubleClickIgnoresIt) {
  for (char16_t c = u'a'; c <= u'j'; ++c) {
    Add(std::u16string(u"C:\\M\\") + c + u".mp3", std::u16string(1, c));
  }
  world.random_box = true;
  RandomGenerator same_as_a_fresh_run;
  for (int i = 0; i < 5; ++i) {
    RunState expected;
    PickRandom(expected, 10, same_as_a_fresh_run);
    player.Play();
    EXPECT_EQ(state.current_index, expected.current_index);
  }
  names.SetFocus(7);
  player.PlayFocused();
  EXPECT_EQ(state.current_index, 7);
  EXPECT_EQ(world.title, u" h");
}

TEST_F(TrackPlayerTest, PrevAndNextWhileStoppedOnlyMoveTheIndex) {
  Add(u"C:\\M\\a.mp3", u"a");
  Add(u"C:\\M\\b.mp3", u"b");
  state.play_state = PlayState::kStopped;
  // With two entries, going back from 0 wraps to 1 and going forward from 1 wraps to 0. The
  // journal stays empty, so not even a stop reaches the decoder.
  player.PrevTrack();
  EXPECT_EQ(state.current_index, 1);
  player.NextTrack();
  EXPECT_EQ(state.current_index, 0);
  EXPECT_TRUE(world.journal.empty());
  player.PlayTrack(0);
  player.NextTrack();
  EXPECT_EQ(state.current_index, 1);
  EXPECT_EQ(world.title, u" b");
}

TEST_F(TrackPlayerTest, MonitorShowsTimeAndMovesOnAtTheEnd) {
  Add(u"C:\\M\\a.mp3", u"a");
  Add(u"C:\\M\\b.mp3", u"b");
  state.current_index = 1;  // callers set the index, then pass it
  player.PlayTrack(state.current_index);
  world.journal.clear();

  world.state = 1;
  world.pos = 75;
  player.OnMonitorTick();
  EXPECT_EQ(world.elapsed, u"01:15");
  EXPECT_EQ(world.journal.front(), "timer off");
  EXPECT_EQ(world.journal.back(), "timer on");

  world.state = 0;  // the track ended by itself: the next, wrapping after the last
  player.OnMonitorTick();
  EXPECT_EQ(state.current_index, 0);
  EXPECT_EQ(world.title, u" a");

  world.repeat_box = true;  // repeat wins over random
  world.random_box = true;
  player.OnMonitorTick();
  EXPECT_EQ(state.current_index, 0);

  player.StopTrack();  // after a stop the monitor does not move on
  world.journal.clear();
  player.OnMonitorTick();
  EXPECT_EQ(world.journal, (std::vector<std::string>{"timer off", "getState", "timer on"}));
}

TEST_F(TrackPlayerTest, MonitorStaysPausedWhileTheMessageIsOpen) {
  Add(u"C:\\M\\a.mp3", u"a");
  Add(u"C:\\M\\bad.mp3", u"bad", true, u"", -1);
  player.PlayTrack(0);
  world.journal.clear();
  player.OnMonitorTick();  // state 0 while playing: on to the unreadable one
  const auto message = std::find(world.journal.begin(), world.journal.end(), "message");
  // Must be an ASSERT: the next search uses this position as its end. That search returns its end
  // when it finds nothing, which here means no "timer on" came before the message.
  ASSERT_NE(message, world.journal.end());
  EXPECT_EQ(std::find(world.journal.begin(), message, "timer on"), message);
  EXPECT_EQ(world.journal.back(), "timer on");
  EXPECT_EQ(state.play_state, PlayState::kStopped);
}

}  // namespace
}  // namespace sorane
