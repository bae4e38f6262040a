#pragma once
// Playing and stopping a playlist entry, stepping through the playlist, and the monitor
// that notices the end of a track. PlayTrack and StopTrack are the only writers of the
// play state once the player has started.
#include <cstdint>

#include "core/run_state.h"
#include "player/player_ports.h"
#include "core/sequencing.h"
#include "playlist/existence.h"
#include "playlist/playlist.h"

namespace sorane {

class TrackPlayer {
 public:
  TrackPlayer(RunState& state, Playlist& playlist, const FileExistence& existence, Decoder& decoder,
              PlayerView& view)
      : state_(state), playlist_(playlist), existence_(existence), decoder_(decoder), view_(view) {}

  void PlayTrack(std::int16_t index);
  void StopTrack();

  // The Play command: a random pick first when the random box is ticked.
  void Play();
  // A double-click in the playlist window plays the focused entry, random or not.
  void PlayFocused();
  void PrevTrack();
  void NextTrack();
  // One tick of the playback monitor.
  void OnMonitorTick();

 private:
  RunState& state_;
  Playlist& playlist_;
  const FileExistence& existence_;
  Decoder& decoder_;
  PlayerView& view_;
  // Never seeded: every run draws the same sequence of random picks.
  RandomGenerator random_;
};

}  // namespace sorane
