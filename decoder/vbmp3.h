#pragma once
// The interface of VBMP3.dll: seven stdcall entry points exported under their plain names,
// and the 272-byte record that vbmp3_open fills.
#include <cstddef>
#include <cstdint>

namespace vbmp3 {

struct TrackRecord {
  char title[128];            // ANSI code page, NUL-padded, always NUL-terminated
  char artist[128];           // likewise
  std::int32_t bitrateKbps;   // average over the file
  std::int32_t sampleRate;    // Hz
  std::int32_t channels;      // 1 or 2
  std::int32_t totalSeconds;  // playing time, whole seconds rounded down
};
static_assert(sizeof(TrackRecord) == 272);
static_assert(offsetof(TrackRecord, artist) == 128);
static_assert(offsetof(TrackRecord, bitrateKbps) == 256);
static_assert(offsetof(TrackRecord, totalSeconds) == 268);

// vbmp3_getState results.
inline constexpr std::int32_t kStateIdle = 0;
inline constexpr std::int32_t kStatePlaying = 1;

}  // namespace vbmp3

#ifdef _WIN32
#define VBMP3_API extern "C" std::int32_t __stdcall
VBMP3_API vbmp3_init();
VBMP3_API vbmp3_open(const char* ansiPath, vbmp3::TrackRecord* info);
VBMP3_API vbmp3_play();
VBMP3_API vbmp3_stop();
VBMP3_API vbmp3_close();
VBMP3_API vbmp3_getState(std::int32_t* pos);
VBMP3_API vbmp3_free();
#undef VBMP3_API
#endif
