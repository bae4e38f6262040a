#pragma once
// State shared by the whole player for the length of a run. Everything runs on the one
// user-interface thread, so no locking is needed.
#include <cstdint>
#include <string>
#include <string_view>

namespace sorane {

inline constexpr std::u16string_view kPlay = u"Play";
inline constexpr std::u16string_view kStop = u"Stop";

struct Module1 {
  // 0-based index into the playlist; may be -1 or lie past the end after removals,
  // since no playlist operation adjusts it.
  std::int16_t CurrentIndex = 0;
  // "Play" or "Stop"; empty until startup has finished.
  std::u16string PlayState;
  // A flag is on exactly when it equals 1; other numbers read from the settings file are
  // kept as they are so that they are written back unchanged.
  std::int16_t PlaylistOn = 0;
  std::int16_t OptionOn = 0;
  std::int16_t AlwaysOn = 0;
  std::int16_t RandomOn = 0;
  std::int16_t RepeatOn = 0;
};

constexpr bool IsOn(std::int16_t flag) { return flag == 1; }

}  // namespace sorane
