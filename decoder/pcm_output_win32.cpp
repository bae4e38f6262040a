/*
 * Queues PCM in blocks of about 200 ms and reports how much of it has been heard, either through
 * waveOut or through a performance counter that stands in for a device. The playback loop asks
 * CanSubmit, hands over a block with Submit, then reads PlayedFrames and Drained. Both classes
 * count sample frames and cap the played count at the submitted one. For the wave device, the
 * WHDR_DONE flag in a block's header is the shared state: set means the block is free, clear means
 * the device holds it.
 */
#include "decoder/pcm_output_win32.h"

#include <vector>

#include "decoder/handles_win32.h"
#include "decoder/system_sound_win32.h"

namespace vbmp3 {
namespace {

constexpr int kBlocks = 4;
constexpr DWORD kBlockMs = 200;

// Rounding down to frames before multiplying keeps a block from splitting one: 44100 Hz with
// 4-byte frames gives 8820 frames, 35280 bytes.
std::size_t BlockBytesFor(const WAVEFORMATEX& f) {
  const std::size_t frames = f.nSamplesPerSec * kBlockMs / 1000;
  return frames * f.nBlockAlign;
}

// waveOut with a fixed ring of headers prepared once and CALLBACK_EVENT; no wave call is
// ever made from a callback.
class WaveOut final : public PcmOutput {
 public:
  ~WaveOut() override {
    // The reset hands queued blocks back; without it, unpreparing and closing would fail with
    // buffers still playing.
    Sound()->wave_out_reset(device_);
    for (auto& b : blocks_) Sound()->wave_out_unprepare_header(device_, &b.header, sizeof b.header);
    Sound()->wave_out_close(device_);
  }

  static std::unique_ptr<WaveOut> Open(const WAVEFORMATEX& format) {
    if (!Sound()) return nullptr;
    KernelHandle event(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    if (!event) return nullptr;
    HWAVEOUT device = nullptr;
    WAVEFORMATEX f = format;
    if (Sound()->wave_out_open(&device, WAVE_MAPPER, &f, reinterpret_cast<DWORD_PTR>(event.get()),
                               0, CALLBACK_EVENT) != MMSYSERR_NOERROR) {
      return nullptr;
    }
    // From here the object owns the device, so the early return below also closes it.
    std::unique_ptr<WaveOut> out(new WaveOut(device, std::move(event), format));
    for (auto& b : out->blocks_) {
      b.data.assign(out->block_bytes_, 0);
      b.header.lpData = reinterpret_cast<LPSTR>(b.data.data());
      b.header.dwBufferLength = static_cast<DWORD>(b.data.size());
      if (Sound()->wave_out_prepare_header(device, &b.header, sizeof b.header) != MMSYSERR_NOERROR)
        return nullptr;
      // Preparing does not set this flag, and without it FreeBlock would never find a block to
      // start with.
      b.header.dwFlags |= WHDR_DONE;  // free
    }
    return out;
  }

  std::size_t block_bytes() const override { return block_bytes_; }

  bool CanSubmit() override { return FreeBlock() != nullptr; }

  bool Submit(const std::uint8_t* pcm, std::size_t n) override {
    Block* b = FreeBlock();
    if (b == nullptr || n == 0 || n > block_bytes_) return false;
    std::copy(pcm, pcm + n, b->data.begin());
    b->header.dwBufferLength = static_cast<DWORD>(n);
    // Cleared before the write, because the device may set it again at any moment afterwards; a
    // failed write puts it back so the block is not lost.
    b->header.dwFlags &= ~static_cast<DWORD>(WHDR_DONE);
    if (Sound()->wave_out_write(device_, &b->header, sizeof b->header) != MMSYSERR_NOERROR) {
      b->header.dwFlags |= WHDR_DONE;
      return false;
    }
    submitted_frames_ += n / format_.nBlockAlign;
    return true;
  }

  std::uint64_t PlayedFrames() override {
    MMTIME t{};
    t.wType = TIME_BYTES;
    if (Sound()->wave_out_get_position(device_, &t, sizeof t) == MMSYSERR_NOERROR) {
      std::uint64_t frames = played_frames_;
      // The driver may answer in another unit than the one asked for and says so in wType.
      if (t.wType == TIME_BYTES)
        frames = Unwrap(t.u.cb) / format_.nBlockAlign;
      else if (t.wType == TIME_SAMPLES)
        frames = Unwrap(t.u.sample);
      else if (t.wType == TIME_MS)
        frames = Unwrap(t.u.ms) * format_.nSamplesPerSec / 1000;
      if (frames > played_frames_) played_frames_ = frames;
    }
    // Once the blocks are all back, the submitted count replaces a position that may lag behind,
    // so the end of a track is reached exactly.
    if (Drained()) played_frames_ = submitted_frames_;
    return played_frames_ < submitted_frames_ ? played_frames_ : submitted_frames_;
  }

  bool Drained() override {
    for (auto& b : blocks_)
      if (!Done(b)) return false;
    return true;
  }

  HANDLE event() const override { return event_.get(); }

 private:
  struct Block {
    WAVEHDR header{};
    std::vector<std::uint8_t> data;
  };
  WaveOut(HWAVEOUT device, KernelHandle event, const WAVEFORMATEX& format)
      : device_(device),
        event_(std::move(event)),
        format_(format),
        block_bytes_(BlockBytesFor(format)) {}

  static bool Done(const Block& b) {
    // The device sets the flag outside this code's view, so the volatile read makes the compiler
    // fetch it afresh.
    return (*static_cast<const volatile DWORD*>(&b.header.dwFlags) & WHDR_DONE) != 0;
  }
  Block* FreeBlock() {
    for (auto& b : blocks_)
      if (Done(b)) return &b;
    return nullptr;
  }
  // The device counts in 32 bits; a long track at a high rate passes 4 GiB of bytes.
  std::uint64_t Unwrap(DWORD value) {
    // Unsigned 32-bit subtraction survives one wrap: from 4294967000 to 704 adds 1000. The
    // position must therefore be read at least once per wrap.
    wrapped_ += static_cast<DWORD>(value - last_);
    last_ = value;
    return wrapped_;
  }

  HWAVEOUT device_;
  KernelHandle event_;  // closed after the device, which signals it
  WAVEFORMATEX format_;
  std::size_t block_bytes_;
  Block blocks_[kBlocks];
  std::uint64_t submitted_frames_ = 0, played_frames_ = 0;
  DWORD last_ = 0;
  std::uint64_t wrapped_ = 0;
};

class SilentClock final : public PcmOutput {
 public:
  explicit SilentClock(const WAVEFORMATEX& format)
      : format_(format), block_bytes_(BlockBytesFor(format)) {
    QueryPerformanceFrequency(&frequency_);
  }
  std::size_t block_bytes() const override { return block_bytes_; }
  bool CanSubmit() override {
    // Nothing is stored; a block is taken while less than four blocks' worth of frames is still
    // unplayed.
    return submitted_frames_ - PlayedFrames() <
           static_cast<std::uint64_t>(block_bytes_ / format_.nBlockAlign) * kBlocks;
  }
  bool Submit(const std::uint8_t*, std::size_t n) override {
    // Time runs from the first block, not from construction.
    if (submitted_frames_ == 0) QueryPerformanceCounter(&start_);
    submitted_frames_ += n / format_.nBlockAlign;
    return true;
  }
  std::uint64_t PlayedFrames() override {
    if (submitted_frames_ == 0) return 0;
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    const std::uint64_t ticks = static_cast<std::uint64_t>(now.QuadPart - start_.QuadPart);
    // Whole seconds and the remainder are scaled apart so the product cannot overflow on long
    // runs: 25000000 ticks at 10000000 per second and 44100 Hz give 88200 + 22050 = 110250 frames.
    const std::uint64_t frames =
        ticks / static_cast<std::uint64_t>(frequency_.QuadPart) * format_.nSamplesPerSec +
        ticks % static_cast<std::uint64_t>(frequency_.QuadPart) * format_.nSamplesPerSec /
            static_cast<std::uint64_t>(frequency_.QuadPart);
    return frames < submitted_frames_ ? frames : submitted_frames_;
  }
  bool Drained() override { return PlayedFrames() >= submitted_frames_; }
  HANDLE event() const override { return nullptr; }

 private:
  WAVEFORMATEX format_;
  std::size_t block_bytes_;
  LARGE_INTEGER frequency_{}, start_{};
  std::uint64_t submitted_frames_ = 0;
};

}  // namespace

std::unique_ptr<PcmOutput> OpenWaveOut(const WAVEFORMATEX& format) { return WaveOut::Open(format); }
std::unique_ptr<PcmOutput> OpenSilentClock(const WAVEFORMATEX& format) {
  return std::make_unique<SilentClock>(format);
}

}  // namespace vbmp3
