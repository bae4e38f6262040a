#pragma once
// The 272-byte record vbmp3_open fills, as the library writes it and the player reads it, and
// the results of vbmp3_getState. Window-free, so that both sides and their tests share it.
#include <cstddef>
#include <cstdint>

namespace vbmp3 {

struct TrackRecord {
  char title[128];             // ANSI code page, NUL-padded, always NUL-terminated
  char artist[128];            // likewise
  std::int32_t bitrate_kbps;   // average over the file
  std::int32_t sample_rate;    // Hz
  std::int32_t channels;       // 1 or 2
  std::int32_t total_seconds;  // playing time, whole seconds rounded down
};
static_assert(sizeof(TrackRecord) == 272);
static_assert(offsetof(TrackRecord, artist) == 128);
static_assert(offsetof(TrackRecord, bitrate_kbps) == 256);
static_assert(offsetof(TrackRecord, total_seconds) == 268);

// vbmp3_getState results.
inline constexpr std::int32_t kStateIdle = 0;
inline constexpr std::int32_t kStatePlaying = 1;

}  // namespace vbmp3
