#include "core/sequencing.h"

namespace sorane {

float RandomGenerator::Next() {
  constexpr std::uint32_t kMask = (1u << 24) - 1;
  state_ = (state_ * 1140671485u + 12820163u) & kMask;
  return static_cast<float>(state_) / 16777216.0f;
}

void StepForward(RunState& module, std::int16_t count) {
  // In 32 bits, so that an index of 32767 wraps to 0 instead of overflowing.
  const std::int32_t next = std::int32_t{module.current_index} + 1;
  module.current_index = next >= count ? 0 : static_cast<std::int16_t>(next);
}

void StepBack(RunState& module, std::int16_t count) {
  const std::int32_t previous = std::int32_t{module.current_index} - 1;
  module.current_index = static_cast<std::int16_t>(previous < 0 ? count - 1 : previous);
}

std::int16_t RandomIndex(std::int16_t count, float r) {
  if (count <= 0) return 0;
  // For r < 1 and count < 2^24 the single-precision product stays below count, so its
  // integer part is a valid index. The bounds only keep an r outside [0, 1) (or NaN) from
  // reaching the conversion.
  const float product = static_cast<float>(count) * r;
  if (!(product >= 0.0f)) return 0;
  if (product >= static_cast<float>(count)) return static_cast<std::int16_t>(count - 1);
  return static_cast<std::int16_t>(product);
}

void PickRandom(RunState& module, std::int16_t count, RandomGenerator& random) {
  module.current_index = RandomIndex(count, random.Next());
}

MonitorAction DecideMonitorTick(const MonitorTick& tick, RandomGenerator& random) {
  MonitorAction action;
  action.index = tick.current_index;
  if (tick.decoder_state == 1) {
    action.show_elapsed = true;
    return action;
  }
  if (tick.decoder_state != 0 || tick.play_state != PlayState::kPlaying) return action;

  RunState next;
  next.current_index = tick.current_index;
  if (tick.repeat_check == 0) {
    StepForward(next, tick.count);
    if (tick.random_check == 1) PickRandom(next, tick.count, random);
  }
  action.play = true;
  action.index = next.current_index;
  return action;
}

}  // namespace sorane
