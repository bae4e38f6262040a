#pragma once
// The PCM of one track: validated frames through the codec, with the encoder's delay
// and padding cut off, handed out in whole samples.
#include <cstdint>
#include <vector>

#include "decoder/acm_decoder_win32.h"
#include "decoder/mp3_stream.h"

namespace vbmp3 {

class TrackDecoder {
 public:
  enum class Status { kMore, kEnd, kReadError };

  TrackDecoder(ByteSource& source, const StreamInfo& info);
  bool Open() { return codec_.Open(info_.format); }
  const WAVEFORMATEX& format() const { return codec_.pcm_format(); }

  // Decodes up to max_frames frames, fewer once `want` bytes are ready.
  Status Fill(std::size_t want, int max_frames);
  bool ended() const { return ended_; }
  // Bytes that may go out now: whole samples, never the padding the end will drop.
  std::size_t ready() const;
  const std::uint8_t* data() const { return pcm_.data() + head_; }
  void Consume(std::size_t n);

 private:
  StreamInfo info_;
  FrameReader frames_;
  AcmDecoder codec_;
  std::vector<std::uint8_t> pcm_;
  std::size_t head_ = 0;  // pcm_[0, head_) is gone
  std::uint64_t skip_;    // bytes still to drop at the start
  bool ended_ = false;
};

}  // namespace vbmp3
