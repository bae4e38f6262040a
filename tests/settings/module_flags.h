#pragma once
// The five option flags of the shared state in one call, for tables of settings cases.
#include <cstdint>

#include "core/run_state.h"

namespace sorane::testing {

inline RunState Flags(std::int16_t pl, std::int16_t option, std::int16_t always,
                      std::int16_t random, std::int16_t repeat) {
  RunState m;
  m.playlist_on = pl;
  m.options_on = option;
  m.always_on_top = always;
  m.random_on = random;
  m.repeat_on = repeat;
  return m;
}

}  // namespace sorane::testing
