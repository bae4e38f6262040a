#pragma once
// Which playlist entry plays next: stepping with wrap-around, random picks, and what the
// playback monitor does on each tick.
#include <cstdint>

#include "core/run_state.h"

namespace sorane {

// Uniform single-precision numbers in [0, 1). It is never seeded: every run starts from the
// same state and so draws the same sequence of random picks. This is the 24-bit linear
// congruential generator of the classic BASIC runtimes,
//   x' = (x * 1140671485 + 12820163) mod 2^24, x0 = 0x50000, r = x' / 2^24,
// which has the full period of 2^24 and whose values are exact in single precision.
class RandomGenerator {
 public:
  float Next();

 private:
  std::uint32_t state_ = 0x50000;
};

// current_index + 1, back to 0 at or past the end (also for an empty playlist).
void StepForward(RunState& module, std::int16_t count);
// current_index - 1, to the last entry below 0 (so -1 for an empty playlist).
void StepBack(RunState& module, std::int16_t count);
// current_index = a random entry, 0 to count - 1; the one that played before may come again.
// 0 for an empty playlist.
void PickRandom(RunState& module, std::int16_t count, RandomGenerator& random);

// The index PickRandom takes for a drawn r in [0, 1): the integer part of count * r, both
// in single precision.
std::int16_t RandomIndex(std::int16_t count, float r);

// What the monitor sees on one tick.
struct MonitorTick {
  std::int32_t decoder_state;  // result of vbmp3_getState: 1 playing, 0 not playing
  PlayState play_state;
  std::int32_t random_check;   // value of the random check box; on when 1
  std::int32_t repeat_check;   // value of the repeat check box; on when not 0
  std::int16_t count;          // playlist entries
  std::int16_t current_index;  // RunState::current_index
};

struct MonitorAction {
  bool show_elapsed = false;  // write the time text of the decoder's position
  bool play = false;          // current_index = index, then PlayTrack(current_index)
  std::int16_t index = 0;     // the current index when nothing is played
};

// A track has ended by itself when the decoder no longer plays while the play state is still
// "Play". Then repeat keeps the index, else random draws one, else the next entry follows
// with wrap-around. The generator is drawn from only when a random pick is taken, so the
// sequence of picks does not depend on how many ticks passed.
MonitorAction DecideMonitorTick(const MonitorTick& tick, RandomGenerator& random);

}  // namespace sorane
