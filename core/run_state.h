#pragma once
// State shared by the whole player for the length of a run. Everything runs on the one
// user-interface thread, so no locking is needed.
#include <cstdint>

namespace sorane {

// Whether a track is meant to play. Never shown; the monitor reads it to tell a track that
// ended by itself from one the user stopped.
enum class PlayState : std::uint8_t {
  kNotStarted,  // until startup has finished
  kPlaying,
  kStopped,
};

struct RunState {
  // 0-based index into the playlist; may be -1 or lie past the end after removals,
  // since no playlist operation adjusts it.
  std::int16_t current_index = 0;
  PlayState play_state = PlayState::kNotStarted;
  // A flag is on exactly when it equals 1; other numbers read from the settings file are
  // kept as they are so that they are written back unchanged.
  std::int16_t playlist_on = 0;
  std::int16_t options_on = 0;
  std::int16_t always_on_top = 0;
  std::int16_t random_on = 0;
  std::int16_t repeat_on = 0;
};

constexpr bool IsOn(std::int16_t flag) { return flag == 1; }

}  // namespace sorane
