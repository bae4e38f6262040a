#include "player/track_player.h"

#include "core/time_text.h"
#include "core/title_rule.h"

namespace sorane {

void TrackPlayer::StopTrack() {
  state_.play_state = PlayState::kStopped;
  view_.SetElapsedText(u"00:00");
  decoder_.Stop();
  decoder_.Close();
}

void TrackPlayer::PlayTrack(std::int16_t index) {
  StopTrack();
  const std::int16_t count = playlist_.Count();
  if (count == 0) return;
  // current_index can lie outside the playlist after removals; such an index plays nothing
  // and, above all, removes nothing.
  if (index < 0 || index >= count) return;
  const std::u16string path = playlist_.Path(index);
  if (existence_.Check(path) != Existence::kExists) {
    // The entry goes without a message, and current_index is left as it is; the range check above
    // catches it if it now lies past the end.
    playlist_.RemoveAt(index);
    return;
  }
  Decoder::Opened info;
  if (!decoder_.Open(path, info)) {
    view_.ShowCannotOpen();
    return;
  }
  view_.SetTitleText(TitleLine(info.title, playlist_.Name(index)));
  view_.SetTotalText(TimeText(info.total_seconds));
  decoder_.Play();
  // Set last, so that a failed open never shows as playing.
  state_.play_state = PlayState::kPlaying;
}

void TrackPlayer::Play() {
  if (view_.Ticked(OptionBox::Random)) PickRandom(state_, playlist_.Count(), random_);
  PlayTrack(state_.current_index);
}

void TrackPlayer::PlayFocused() {
  state_.current_index = playlist_.FocusIndex();
  PlayTrack(state_.current_index);
}

void TrackPlayer::PrevTrack() {
  // The index moves even while stopped, so a later Play starts from the new place.
  StepBack(state_, playlist_.Count());
  if (state_.play_state == PlayState::kPlaying) PlayTrack(state_.current_index);
}

void TrackPlayer::NextTrack() {
  StepForward(state_, playlist_.Count());
  if (state_.play_state == PlayState::kPlaying) PlayTrack(state_.current_index);
}

void TrackPlayer::OnMonitorTick() {
  view_.StopMonitor();  // no tick may start while this one waits in a message box
  std::int32_t pos = 0;
  const std::int32_t decoder_state = decoder_.GetState(pos);
  const std::int32_t random_box = view_.Ticked(OptionBox::Random) ? 1 : 0;
  const std::int32_t repeat_box = view_.Ticked(OptionBox::Repeat) ? 1 : 0;
  const MonitorAction action =
      DecideMonitorTick({decoder_state, state_.play_state, random_box, repeat_box,
                         playlist_.Count(), state_.current_index},
                        random_);
  if (action.show_elapsed) view_.SetElapsedText(TimeText(pos));
  if (action.play) {
    state_.current_index = action.index;
    PlayTrack(state_.current_index);
  }
  view_.StartMonitor();
}

}  // namespace sorane
