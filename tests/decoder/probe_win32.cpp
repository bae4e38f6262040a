// vbmp3_probe: drives VBMP3.dll the way the player does, for the sound test and the
// benchmark, and prints what it saw.
//   vbmp3_probe play FILE [SECONDS]   open, play, poll every 50 ms until the end (or SECONDS)
//   vbmp3_probe decode FILE           decode the whole file as fast as it goes (no sound)
// Lines: "open=1 total=S rate=R channels=C", "playing", then "end ms=.. maxpos=.. state=..
// cpu_ms=.. steady_ms=.. steady_cpu_ms=.. base_ws_kb=.. peak_ws_kb=.. peak_private_kb=..", or for
// decode "decoded audio_ms=.. wall_ms=.. cpu_ms=.. peak_ws_kb=..".
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "decoder/file_source_win32.h"
#include "decoder/track_decoder_win32.h"
#include "decoder/vbmp3.h"

namespace {

using NoArgs = std::int32_t(__stdcall*)();
using OpenFn = std::int32_t(__stdcall*)(const char*, vbmp3::TrackRecord*);
using StateFn = std::int32_t(__stdcall*)(std::int32_t*);

// CPU time used so far by the whole process, in milliseconds, so threads the DLL starts are
// counted too and the figure can grow faster than the clock.
double CpuMs() {
  FILETIME created, exited, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  auto ms = [](const FILETIME& t) {
    // FILETIME counts units of 100 ns in two 32-bit halves: 156250 units / 10000 = 15.625 ms.
    return ((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 10000.0;
  };
  return ms(kernel) + ms(user);
}

PROCESS_MEMORY_COUNTERS Memory() {
  PROCESS_MEMORY_COUNTERS m{};
  m.cb = sizeof m;
  GetProcessMemoryInfo(GetCurrentProcess(), &m, sizeof m);
  return m;
}

// Exit codes: 2 without the library, 1 if the file does not open, 0 after a finished or
// time-limited run.
int Play(const char* path, double limit_seconds) {
  HMODULE lib = LoadLibraryA("VBMP3.dll");
  if (!lib) {
    std::printf("error=no-library\n");
    return 2;
  }
  auto get = [&](const char* name) { return reinterpret_cast<void*>(GetProcAddress(lib, name)); };
  auto init = reinterpret_cast<NoArgs>(get("vbmp3_init"));
  auto open = reinterpret_cast<OpenFn>(get("vbmp3_open"));
  auto play = reinterpret_cast<NoArgs>(get("vbmp3_play"));
  auto stop = reinterpret_cast<NoArgs>(get("vbmp3_stop"));
  auto close = reinterpret_cast<NoArgs>(get("vbmp3_close"));
  auto get_state = reinterpret_cast<StateFn>(get("vbmp3_getState"));
  auto free_lib = reinterpret_cast<NoArgs>(get("vbmp3_free"));
  init();
  // Taken after init but before open, so that peak_ws_kb minus base_ws_kb shows what the track
  // itself adds.
  const SIZE_T base_ws = Memory().WorkingSetSize;
  vbmp3::TrackRecord record;
  std::memset(&record, 0, sizeof record);
  stop();
  close();
  // Only the low 16 bits decide: a result of 0x10000 counts as a failure.
  const std::int32_t opened = open(path, &record) & 0xFFFF;
  std::printf("open=%d total=%d rate=%d channels=%d\n", opened ? 1 : 0, record.total_seconds,
              record.sample_rate, record.channels);
  // Output to a pipe is held back in a buffer, so without the flush a waiting reader would not see
  // the line until much later.
  std::fflush(stdout);
  if (!opened) return 1;
  const double cpu0 = CpuMs();
  const DWORD start = GetTickCount();
  play();
  std::printf("playing\n");
  std::fflush(stdout);
  std::int32_t pos = 0, max_pos = 0, state = 1;
  SIZE_T peak_ws = 0, peak_private = 0;
  // Zero, a negative number or text that atof cannot read gives the 30-minute cap; 2.5 gives 2500
  // ms.
  const DWORD limit_ms =
      limit_seconds > 0 ? static_cast<DWORD>(limit_seconds * 1000) : 30 * 60 * 1000;
  // The steady cost leaves out the first seconds, which open the sound device.
  constexpr DWORD kSteadyFromMs = 3000;
  // Negative means not sampled yet; real CPU times are never below zero.
  double steady_cpu0 = -1;
  // The unsigned subtraction stays right even if the tick count wraps to zero during the run.
  for (int poll = 0; GetTickCount() - start < limit_ms; ++poll) {
    state = get_state(&pos);
    if (pos > max_pos) max_pos = pos;
    // Memory is sampled on the first poll and then on every tenth, about twice a second, which
    // keeps the probe's own cost out of cpu_ms.
    if (poll % 10 == 0) {
      const auto m = Memory();
      if (m.WorkingSetSize > peak_ws) peak_ws = m.WorkingSetSize;
      if (m.PagefileUsage > peak_private) peak_private = m.PagefileUsage;
    }
    if (steady_cpu0 < 0 && GetTickCount() - start >= kSteadyFromMs) steady_cpu0 = CpuMs();
    if (state != 1) break;
    Sleep(50);
  }
  // Both clocks are read before free_lib, so shutdown is not charged to playback.
  const DWORD took = GetTickCount() - start;
  const double cpu = CpuMs() - cpu0;
  const double steady_cpu = steady_cpu0 < 0 ? 0 : CpuMs() - steady_cpu0;
  // A run of 10000 ms has 7000 steady ms; one shorter than 3000 ms reports 0 for both steady
  // figures.
  const DWORD steady_ms = took > kSteadyFromMs ? took - kSteadyFromMs : 0;
  free_lib();
  std::printf(
      "end ms=%lu maxpos=%d state=%d cpu_ms=%.0f steady_ms=%lu steady_cpu_ms=%.0f base_ws_kb=%lu "
      "peak_ws_kb=%lu "
      "peak_private_kb=%lu\n",
      static_cast<unsigned long>(took), max_pos, state, cpu, static_cast<unsigned long>(steady_ms),
      steady_cpu, static_cast<unsigned long>(base_ws / 1024),
      static_cast<unsigned long>(peak_ws / 1024), static_cast<unsigned long>(peak_private / 1024));
  FreeLibrary(lib);
  return 0;
}

int Decode(const char* path) {
  auto file = vbmp3::FileSource::Open(path);
  auto info = file ? vbmp3::ScanStream(*file) : std::nullopt;
  if (!info) {
    std::printf("error=unreadable\n");
    return 1;
  }
  // Starts after the scan, so the figures cover opening the codec and decoding, but not reading
  // the length.
  const double cpu0 = CpuMs();
  LARGE_INTEGER f, t0, t1;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&t0);
  vbmp3::TrackDecoder track(*file, *info);
  if (!track.Open()) {
    std::printf("error=no-codec\n");
    return 1;
  }
  unsigned long long bytes = 0;
  for (;;) {
    const auto status = track.Fill(1 << 16, 64);
    // Count before Consume takes the bytes away. The loop ends only once Fill stops reporting
    // kMore and nothing is left over, so the output of the last Fill is counted too.
    bytes += track.ready();
    track.Consume(track.ready());
    if (status != vbmp3::TrackDecoder::Status::kMore && track.ready() == 0) break;
  }
  QueryPerformanceCounter(&t1);
  const double wall = (t1.QuadPart - t0.QuadPart) * 1000.0 / f.QuadPart;
  // Two bytes per sample: at 44100 Hz stereo, 176400 bytes make 1000 ms.
  const double audio = bytes * 1000.0 / (info->format.sample_rate * info->format.channels * 2.0);
  std::printf("decoded audio_ms=%.0f wall_ms=%.1f cpu_ms=%.0f peak_ws_kb=%lu\n", audio, wall,
              CpuMs() - cpu0, static_cast<unsigned long>(Memory().PeakWorkingSetSize / 1024));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "play") == 0)
    return Play(argv[2], argc >= 4 ? std::atof(argv[3]) : 0);
  if (argc >= 3 && std::strcmp(argv[1], "decode") == 0) return Decode(argv[2]);
  std::fprintf(stderr, "usage: vbmp3_probe play FILE [SECONDS] | decode FILE\n");
  return 2;
}
