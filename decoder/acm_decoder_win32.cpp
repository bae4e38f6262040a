#include "decoder/acm_decoder_win32.h"

#include <cstring>

#include "decoder/system_sound_win32.h"

namespace vbmp3 {
namespace {

constexpr std::size_t kSourceBytes = 8 * kMaxFrameBytes;
// Four frames of MPEG-1 stereo: a whole number of samples for mono and stereo alike.
constexpr std::size_t kDestBytes = 4 * 1152 * 2 * 2;
// Calls per frame before a codec that keeps producing counts as stuck.
constexpr int kMaxCallsPerFrame = 64;
// The decoder delay in samples that MPEG Layer-3 format records carry by convention
// (MPEGLAYER3WAVEFORMAT.nCodecDelay); the trimming of the stream's start is done by the
// reading, from the encoder's own header, not by the codec.
constexpr WORD kLayer3CodecDelay = 1393;

struct Formats {
  MPEGLAYER3WAVEFORMAT mp3{};
  WAVEFORMATEX pcm{};
};

Formats MakeFormats(const FrameHeader& f) {
  Formats x;
  x.mp3.wfx.wFormatTag = WAVE_FORMAT_MPEGLAYER3;
  x.mp3.wfx.nChannels = static_cast<WORD>(f.channels);
  x.mp3.wfx.nSamplesPerSec = static_cast<DWORD>(f.sample_rate);
  x.mp3.wfx.nAvgBytesPerSec = static_cast<DWORD>(f.bitrate_kbps * 1000 / 8);
  x.mp3.wfx.nBlockAlign = 1;
  x.mp3.wfx.wBitsPerSample = 0;
  x.mp3.wfx.cbSize = MPEGLAYER3_WFX_EXTRA_BYTES;
  x.mp3.wID = MPEGLAYER3_ID_MPEG;
  x.mp3.fdwFlags = MPEGLAYER3_FLAG_PADDING_OFF;
  x.mp3.nBlockSize = static_cast<WORD>(f.frame_bytes - (f.padding ? 1 : 0));
  x.mp3.nFramesPerBlock = 1;
  x.mp3.nCodecDelay = kLayer3CodecDelay;
  x.pcm.wFormatTag = WAVE_FORMAT_PCM;
  x.pcm.nChannels = static_cast<WORD>(f.channels);
  x.pcm.nSamplesPerSec = static_cast<DWORD>(f.sample_rate);
  x.pcm.wBitsPerSample = 16;
  x.pcm.nBlockAlign = static_cast<WORD>(f.channels * 2);
  x.pcm.nAvgBytesPerSec = x.pcm.nSamplesPerSec * x.pcm.nBlockAlign;
  return x;
}

}  // namespace

bool AcmDecoder::Supported(const FrameHeader& format) {
  const SystemSound* sound = Sound();
  if (!sound) return false;
  Formats x = MakeFormats(format);
  return sound->acm_stream_open(nullptr, nullptr, &x.mp3.wfx, &x.pcm, nullptr, 0, 0,
                                ACM_STREAMOPENF_QUERY | ACM_STREAMOPENF_NONREALTIME) ==
         MMSYSERR_NOERROR;
}

bool AcmDecoder::Open(const FrameHeader& format) {
  Close();
  const SystemSound* sound = Sound();
  if (!sound) return false;
  Formats x = MakeFormats(format);
  if (sound->acm_stream_open(&stream_, nullptr, &x.mp3.wfx, &x.pcm, nullptr, 0, 0,
                             ACM_STREAMOPENF_NONREALTIME) != MMSYSERR_NOERROR) {
    stream_ = nullptr;
    return false;
  }
  pcm_ = x.pcm;
  src_.assign(kSourceBytes, 0);
  dst_.assign(kDestBytes, 0);
  header_ = {};
  header_.cbStruct = sizeof header_;
  header_.pbSrc = src_.data();
  header_.cbSrcLength = static_cast<DWORD>(src_.size());
  header_.pbDst = dst_.data();
  header_.cbDstLength = static_cast<DWORD>(dst_.size());
  if (Sound()->acm_stream_prepare_header(stream_, &header_, 0) != MMSYSERR_NOERROR) {
    Sound()->acm_stream_close(stream_, 0);
    stream_ = nullptr;
    return false;
  }
  pending_ = 0;
  started_ = false;
  return true;
}

void AcmDecoder::Close() {
  if (stream_ == nullptr) return;
  // Unprepare wants the lengths it was prepared with.
  header_.cbSrcLength = static_cast<DWORD>(src_.size());
  header_.cbDstLength = static_cast<DWORD>(dst_.size());
  Sound()->acm_stream_unprepare_header(stream_, &header_, 0);
  Sound()->acm_stream_close(stream_, 0);
  stream_ = nullptr;
}

bool AcmDecoder::Convert(DWORD flags, std::vector<std::uint8_t>* pcm) {
  for (int call = 0; call < kMaxCallsPerFrame; ++call) {
    header_.cbSrcLength = static_cast<DWORD>(pending_);
    header_.cbDstLength = static_cast<DWORD>(dst_.size());
    header_.cbSrcLengthUsed = header_.cbDstLengthUsed = 0;
    const DWORD start = started_ ? 0 : ACM_STREAMCONVERTF_START;
    if (Sound()->acm_stream_convert(stream_, &header_, flags | start) != MMSYSERR_NOERROR)
      return false;
    started_ = true;
    const std::size_t used =
        header_.cbSrcLengthUsed < pending_ ? header_.cbSrcLengthUsed : pending_;
    const std::size_t produced =
        header_.cbDstLengthUsed < dst_.size() ? header_.cbDstLengthUsed : dst_.size();
    if (used > 0) {
      std::memmove(src_.data(), src_.data() + used, pending_ - used);
      pending_ -= used;
    }
    pcm->insert(pcm->end(), dst_.begin(), dst_.begin() + static_cast<std::ptrdiff_t>(produced));
    // Nothing taken and nothing given: the codec wants more input (or is stuck).
    if (produced == 0) return true;
  }
  return true;
}

bool AcmDecoder::Decode(const std::uint8_t* frame, std::size_t size,
                        std::vector<std::uint8_t>* pcm) {
  if (stream_ == nullptr || size > src_.size()) return false;
  // Input a codec keeps refusing is dropped rather than piled up.
  if (pending_ + size > src_.size()) pending_ = 0;
  std::memcpy(src_.data() + pending_, frame, size);
  pending_ += size;
  return Convert(0, pcm);
}

bool AcmDecoder::Flush(std::vector<std::uint8_t>* pcm) {
  if (stream_ == nullptr) return false;
  return Convert(ACM_STREAMCONVERTF_END, pcm);
}

}  // namespace vbmp3
