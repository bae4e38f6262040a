#pragma once
// The five option flags of the shared state in one call, for tables of settings cases.
#include <cstdint>

#include "core/module1.h"

namespace sorane::testing {

inline Module1 Flags(std::int16_t pl, std::int16_t option, std::int16_t always,
                     std::int16_t random, std::int16_t repeat) {
  Module1 m;
  m.PlaylistOn = pl;
  m.OptionOn = option;
  m.AlwaysOn = always;
  m.RandomOn = random;
  m.RepeatOn = repeat;
  return m;
}

}  // namespace sorane::testing
