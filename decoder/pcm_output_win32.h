#pragma once
// Where decoded PCM goes: the wave device, or, when none can be opened, a clock that
// takes the PCM at the pace of real time so that a track still lasts its length.
#include <cstdint>
#include <memory>

#include "decoder/windows_headers_win32.h"

namespace vbmp3 {

class PcmOutput {
 public:
  virtual ~PcmOutput() = default;
  // Bytes one block takes: a whole number of samples.
  virtual std::size_t block_bytes() const = 0;
  // Whether a block can be submitted now.
  virtual bool CanSubmit() = 0;
  // Queues n bytes (n <= block_bytes(), whole samples). False when the device fails.
  virtual bool Submit(const std::uint8_t* pcm, std::size_t n) = 0;
  // Sample frames played so far, from the device's position.
  virtual std::uint64_t PlayedFrames() = 0;
  // Whether everything submitted has been played.
  virtual bool Drained() = 0;
  // Signalled when a block is done; null when the caller has to poll.
  virtual HANDLE event() const = 0;
};

// The default wave device (the mapper), or null when none opens for this format.
std::unique_ptr<PcmOutput> OpenWaveOut(const WAVEFORMATEX& format);
// Plays nothing and keeps time.
std::unique_ptr<PcmOutput> OpenSilentClock(const WAVEFORMATEX& format);

}  // namespace vbmp3
