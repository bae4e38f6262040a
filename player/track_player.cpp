#include "player/track_player.h"

#include "core/time_text.h"
#include "core/title_rule.h"

namespace sorane {

void TrackPlayer::StopTrack() {
  state_.PlayState = kStop;
  view_.SetElapsedText(u"00:00");
  decoder_.Stop();
  decoder_.Close();
}

void TrackPlayer::PlayTrack(std::int16_t index) {
  StopTrack();
  const std::int16_t count = playlist_.Count();
  if (count == 0) return;
  // CurrentIndex can lie outside the playlist after removals; such an index plays nothing
  // and, above all, removes nothing.
  if (index < 0 || index >= count) return;
  const std::u16string path = playlist_.Path(index);
  if (existence_.Check(path) != Existence::kExists) {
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
  state_.PlayState = kPlay;
}

void TrackPlayer::Play() {
  if (view_.Check1Value() == 1) PickRandom(state_, playlist_.Count(), random_);
  PlayTrack(state_.CurrentIndex);
}

void TrackPlayer::PlayFocused() {
  state_.CurrentIndex = playlist_.FocusIndex();
  PlayTrack(state_.CurrentIndex);
}

void TrackPlayer::PrevTrack() {
  StepBack(state_, playlist_.Count());
  if (state_.PlayState == kPlay) PlayTrack(state_.CurrentIndex);
}

void TrackPlayer::NextTrack() {
  StepForward(state_, playlist_.Count());
  if (state_.PlayState == kPlay) PlayTrack(state_.CurrentIndex);
}

void TrackPlayer::Timer1_Timer() {
  view_.StopTimer1();  // no tick may start while this one waits in a message box
  std::int32_t pos = 0;
  const std::int32_t decoder_state = decoder_.GetState(pos);
  const MonitorAction action = DecideMonitorTick(
      {decoder_state, state_.PlayState, view_.Check1Value(), view_.Check2Value(),
       playlist_.Count(), state_.CurrentIndex},
      random_);
  if (action.show_elapsed) view_.SetElapsedText(TimeText(pos));
  if (action.play) {
    state_.CurrentIndex = action.index;
    PlayTrack(state_.CurrentIndex);
  }
  view_.StartTimer1();
}

}  // namespace sorane
