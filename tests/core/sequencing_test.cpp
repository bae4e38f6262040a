/*
 * Pins down how the next playlist index is chosen: stepping with wrap-around, random picks, and
 * the per-tick decision that selects between them. RunState carries the current index, which the
 * step and pick functions change in place, while DecideMonitorTick returns its choice as an
 * action. Randomness comes from a generator passed in by the caller, and a fresh one starts from a
 * fixed state, so the random tests give the same result on each run and can expect exact values.
 */
#include "core/sequencing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string_view>
#include <vector>

namespace sorane {
namespace {

// Indexes and counts are 16-bit, and from may lie outside the playlist: -1, or past the end once
// entries have been removed.
struct StepCase {
  std::int16_t count;
  std::int16_t from;
  std::int16_t expected;
};

// An index with no entry after it goes to 0, even in an empty playlist. The rows with 32767
// entries sit at the top of the 16-bit range, where adding one to 32767 before comparing would not
// fit the type.
TEST(StepTest, ForwardWrapsAfterTheLastEntry) {
  const StepCase cases[] = {
      {0, 0, 0},         {0, -1, 0},  // empty playlist
      {1, 0, 0},         {1, -1, 0},  // one entry
      {5, 0, 1},         {5, 3, 4},         {5, 4, 0},
      {5, -1, 0},        {5, 7, 0},  // past the end after removals
      {32767, 32766, 0}, {32767, 32767, 0},
  };
  for (const auto& c : cases) {
    RunState m;
    m.current_index = c.from;
    StepForward(m, c.count);
    EXPECT_EQ(m.current_index, c.expected) << "count " << c.count << " from " << c.from;
  }
}

// Not the mirror image of stepping forward: an empty playlist gives -1, that is count - 1, and an
// index past the end moves down by one even if it is still outside. Negative indexes go to the
// last entry, including the smallest 16-bit value, from which one cannot be subtracted within the
// type.
TEST(StepTest, BackWrapsBeforeTheFirstEntry) {
  const StepCase cases[] = {
      {0, 0, -1},
      {0, -1, -1},  // empty playlist
      {1, 0, 0},
      {1, 1, 0},  // one entry
      {5, 0, 4},
      {5, 4, 3},
      {5, 1, 0},
      {5, -1, 4},
      {5, 7, 6},  // past the end: only one down
      {5, std::numeric_limits<std::int16_t>::min(), 4},
  };
  for (const auto& c : cases) {
    RunState m;
    m.current_index = c.from;
    StepBack(m, c.count);
    EXPECT_EQ(m.current_index, c.expected) << "count " << c.count << " from " << c.from;
  }
}

TEST(RandomGeneratorTest, FreshGeneratorsDrawTheSameSequence) {
  RandomGenerator a, b;
  for (int i = 0; i < 100000; ++i) {
    const float r = a.Next();
    ASSERT_EQ(r, b.Next()) << "draw " << i;
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
  }
}

TEST(RandomGeneratorTest, StartsWithTheClassicBasicSequence) {
  // x' = (x * 1140671485 + 12820163) mod 2^24 from x = 0x50000, divided by 2^24.
  const std::uint32_t states[] = {11837123, 8949370, 9722709, 4858052, 5065847};
  RandomGenerator random;
  for (const auto state : states) {
    // Exact comparison is sound here: a state below 2^24 fits a float without rounding, and ldexp
    // only changes the exponent. The first state gives 11837123 / 16777216, about 0.7055.
    EXPECT_EQ(random.Next(), std::ldexp(static_cast<float>(state), -24));
  }
}

TEST(RandomGeneratorTest, IsUniform) {
  constexpr int kDraws = 200000;
  constexpr int kBins = 20;
  std::vector<int> bins(kBins);
  double sum = 0;
  RandomGenerator random;
  for (int i = 0; i < kDraws; ++i) {
    const float r = random.Next();
    sum += r;
    // Draws below 1 keep the bin number below 20; 0.7055 * 20 = 14.11 falls in bin 14.
    ++bins[static_cast<int>(r * kBins)];
  }
  EXPECT_NEAR(sum / kDraws, 0.5, 0.005);
  for (int i = 0; i < kBins; ++i) {
    // 10000 draws are expected in each bin, and 500 either way are allowed.
    EXPECT_NEAR(bins[i], kDraws / kBins, kDraws / kBins / 20) << "bin " << i;
  }
}

// The product is cut off, not rounded: 3 * 0.3333 = 0.9999 gives 0 and 10 * 0.99 = 9.9 gives 9.
// NaN has to be caught before the conversion, because converting it to an integer is undefined in
// C++.
TEST(RandomIndexTest, TakesTheIntegerPartOfCountTimesR) {
  struct Case {
    std::int16_t count;
    float r;
    std::int16_t expected;
  };
  const Case cases[] = {
      {10, 0.0f, 0},
      {10, 0.05f, 0},
      {10, 0.5f, 5},
      {10, 0.99f, 9},
      {3, 0.3333f, 0},
      {3, 0.34f, 1},
      {3, 0.9f, 2},
      {1, 0.999f, 0},
      {0, 0.5f, 0},
      // Outside [0, 1): kept in range rather than trusted.
      {5, 1.0f, 4},
      {5, -0.1f, 0},
      {5, std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RandomIndex(c.count, c.r), c.expected) << "count " << c.count << " r " << c.r;
  }
}

TEST(RandomIndexTest, LargestDrawStaysInsideEveryPlaylist) {
  const float largest = std::nextafter(1.0f, 0.0f);  // (2^24 - 1) / 2^24, the generator's top
  // Here the product comes closest to count, so rounding it up would give an index one past the
  // end; for 5 entries, 4.9999997 must still give 4. The counter is an int because a 16-bit one
  // could not pass 32767 to end the loop.
  for (int count = 1; count <= std::numeric_limits<std::int16_t>::max(); ++count) {
    ASSERT_EQ(RandomIndex(static_cast<std::int16_t>(count), largest), count - 1) << count;
  }
}

TEST(PickRandomTest, EmptyAndSingleEntryPlaylistsGiveZero) {
  RandomGenerator random;
  for (const std::int16_t count : {0, 1}) {
    for (int i = 0; i < 1000; ++i) {
      RunState m;
      // Starts away from 0, so that a pick which left the index alone would fail.
      m.current_index = 3;
      PickRandom(m, count, random);
      ASSERT_EQ(m.current_index, 0) << "count " << count << " draw " << i;
    }
  }
}

TEST(PickRandomTest, ReachesEveryEntryAndMayRepeatOne) {
  RandomGenerator random;
  RunState m;
  std::set<std::int16_t> seen;
  bool repeated = false;
  // -1 equals no valid pick, so the first round cannot count as a repeat.
  std::int16_t previous = -1;
  for (int i = 0; i < 1000; ++i) {
    PickRandom(m, 7, random);
    ASSERT_GE(m.current_index, 0);
    ASSERT_LT(m.current_index, 7);
    seen.insert(m.current_index);
    repeated = repeated || m.current_index == previous;
    previous = m.current_index;
  }
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_TRUE(repeated);
}

TEST(PickRandomTest, TwoRunsPickTheSameIndexes) {
  RandomGenerator first_run, second_run;
  RunState a, b;
  for (int i = 0; i < 1000; ++i) {
    PickRandom(a, 12, first_run);
    PickRandom(b, 12, second_run);
    ASSERT_EQ(a.current_index, b.current_index) << "pick " << i;
  }
}

// State 1 only shows the time, and state 0 chooses a track only while the play state is kPlaying;
// the other states tested do nothing and hand the index back unchanged. Repeat accepts any
// non-zero box value and keeps the index even past the end, whereas random needs exactly 1.
TEST(MonitorTest, DecidesEachTick) {
  using enum PlayState;
  struct Case {
    const char* what;
    MonitorTick tick;  // state, play state, random box, repeat box, count, current_index
    bool show_elapsed;
    bool play;
    std::int16_t index;
    // The index alone does not prove a random pick: from entry 2 of 5, both the plain step and the
    // first draw (0.7055 * 5 = 3.53) give 3.
    bool draws;  // whether the generator is drawn from
  };
  // The first draw of a fresh generator is 0.7055..., so a random pick among 5 gives 3.
  const Case cases[] = {
      {"playing shows the time", {1, kPlaying, 0, 0, 5, 2}, true, false, 2, false},
      {"playing while Stop", {1, kStopped, 1, 1, 5, 2}, true, false, 2, false},
      {"stopped by the user", {0, kStopped, 0, 0, 5, 2}, false, false, 2, false},
      {"before startup ends", {0, kNotStarted, 0, 0, 5, 2}, false, false, 2, false},
      {"unknown state", {2, kPlaying, 0, 0, 5, 2}, false, false, 2, false},
      {"negative state", {-1, kPlaying, 1, 0, 5, 2}, false, false, 2, false},
      {"next", {0, kPlaying, 0, 0, 5, 2}, false, true, 3, false},
      {"next wraps", {0, kPlaying, 0, 0, 5, 4}, false, true, 0, false},
      {"next from past the end", {0, kPlaying, 0, 0, 5, 9}, false, true, 0, false},
      {"next from -1", {0, kPlaying, 0, 0, 5, -1}, false, true, 0, false},
      {"one entry plays again", {0, kPlaying, 0, 0, 1, 0}, false, true, 0, false},
      {"emptied playlist", {0, kPlaying, 0, 0, 0, 3}, false, true, 0, false},
      {"repeat", {0, kPlaying, 0, 1, 5, 2}, false, true, 2, false},
      {"repeat on any non-zero", {0, kPlaying, 0, 2, 5, 2}, false, true, 2, false},
      {"repeat past the end", {0, kPlaying, 0, 1, 5, 9}, false, true, 9, false},
      {"repeat wins over random", {0, kPlaying, 1, 1, 5, 2}, false, true, 2, false},
      {"random", {0, kPlaying, 1, 0, 5, 2}, false, true, 3, true},
      {"random replaces the step", {0, kPlaying, 1, 0, 5, 3}, false, true, 3, true},
      {"random only when 1", {0, kPlaying, 2, 0, 5, 2}, false, true, 3, false},
      {"random, one entry", {0, kPlaying, 1, 0, 1, 0}, false, true, 0, true},
      {"random, empty", {0, kPlaying, 1, 0, 0, 0}, false, true, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RandomGenerator random, reference;
    const MonitorAction action = DecideMonitorTick(c.tick, random);
    EXPECT_EQ(action.show_elapsed, c.show_elapsed);
    EXPECT_EQ(action.play, c.play);
    EXPECT_EQ(action.index, c.index);
    // The reference makes the one draw that is expected, so the next values agree only if the
    // decision took the same number.
    if (c.draws) reference.Next();
    EXPECT_EQ(random.Next(), reference.Next()) << "draws taken from the generator";
  }
}

}  // namespace
}  // namespace sorane
