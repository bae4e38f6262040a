// The least a waveOut player does: a sine tone from memory through a ring of blocks, with
// the refilling thread at a chosen priority. Beside the player under the same load it tells
// a gap of the sound path from a gap of the decoder's ring. Not a test; scripts/bench-load.sh
// runs it under Wine.
//
//   minimal_player.exe SECONDS [BLOCKS=4] [BLOCK_MS=200] [PRIORITY=0]
//   (PRIORITY: the thread priority, -2 to 2, or 15 for time-critical)
#include <windows.h>
#include <mmsystem.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kHz = 440.0;
constexpr double kPi = 3.14159265358979323846;

struct Block {
  WAVEHDR header{};
  std::vector<short> samples;
};

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 60.0;
  const int blocks = argc > 2 ? std::atoi(argv[2]) : 4;
  const int block_ms = argc > 3 ? std::atoi(argv[3]) : 200;
  const int priority = argc > 4 ? std::atoi(argv[4]) : 0;
  if (blocks < 2 || block_ms < 5) return 2;
  SetThreadPriority(GetCurrentThread(), priority);

  WAVEFORMATEX format{};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = 2;
  format.nSamplesPerSec = kRate;
  format.wBitsPerSample = 16;
  format.nBlockAlign = 4;
  format.nAvgBytesPerSec = kRate * 4;
  HANDLE done = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  HWAVEOUT device = nullptr;
  if (waveOutOpen(&device, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(done), 0,
                  CALLBACK_EVENT) != MMSYSERR_NOERROR) {
    std::printf("error=no-device\n");
    return 1;
  }
  const int frames = kRate * block_ms / 1000;
  std::vector<Block> ring(static_cast<std::size_t>(blocks));
  long long next_frame = 0;
  const long long total = static_cast<long long>(seconds * kRate);
  auto fill = [&](Block& b) {
    for (int i = 0; i < frames; ++i, ++next_frame) {
      const short v = static_cast<short>(
          16384 * std::sin(2 * kPi * kHz * static_cast<double>(next_frame) / kRate));
      b.samples[2 * i] = b.samples[2 * i + 1] = v;
    }
    b.header.dwFlags &= ~static_cast<DWORD>(WHDR_DONE);
    waveOutWrite(device, &b.header, sizeof b.header);
  };
  for (auto& b : ring) {
    b.samples.assign(static_cast<std::size_t>(frames) * 2, 0);
    b.header.lpData = reinterpret_cast<LPSTR>(b.samples.data());
    b.header.dwBufferLength = static_cast<DWORD>(frames * 4);
    waveOutPrepareHeader(device, &b.header, sizeof b.header);
    fill(b);
  }
  while (next_frame < total) {
    WaitForSingleObject(done, 100);
    for (auto& b : ring) {
      if ((b.header.dwFlags & WHDR_DONE) && next_frame < total) fill(b);
    }
  }
  for (;;) {  // until every block has been heard
    bool all = true;
    for (auto& b : ring) all = all && (b.header.dwFlags & WHDR_DONE);
    if (all) break;
    WaitForSingleObject(done, 100);
  }
  waveOutReset(device);
  for (auto& b : ring) waveOutUnprepareHeader(device, &b.header, sizeof b.header);
  waveOutClose(device);
  std::printf("played s=%.1f blocks=%d block_ms=%d priority=%d\n", seconds, blocks, block_ms,
              priority);
  return 0;
}
