/*
 * Fill appends decoded frames to pcm_ and drops the leading trim, ready tells how much may leave,
 * and Consume releases it from the front. Fill and Consume can move the buffer, so a pointer from
 * data() does not outlive either.
 */
#include "decoder/track_decoder_win32.h"

#include <algorithm>

namespace vbmp3 {

TrackDecoder::TrackDecoder(ByteSource& source, const StreamInfo& info)
    : info_(info),
      frames_(source, info),
      skip_(static_cast<std::uint64_t>(info.trim_start) *
            static_cast<std::uint64_t>(info.format.channels) * 2) {}

std::size_t TrackDecoder::ready() const {
  const std::size_t sample = static_cast<std::size_t>(info_.format.channels) * 2;
  // Held back at all times, since the end is not known in advance. Stereo with trim_end 100 holds
  // 400 bytes: of 1003 available, 600 are ready.
  const std::size_t hold_back = static_cast<std::size_t>(info_.trim_end) * sample;
  const std::size_t avail = pcm_.size() - head_;
  const std::size_t usable = avail > hold_back ? avail - hold_back : 0;
  return usable / sample * sample;
}

TrackDecoder::Status TrackDecoder::Fill(std::size_t want, int max_frames) {
  for (int i = 0; i < max_frames && !ended_ && ready() < want; ++i) {
    const std::uint8_t* data;
    FrameHeader h;
    const auto r = frames_.Next(&data, &h);
    if (r == FrameReader::Result::kReadError) {
      ended_ = true;
      return Status::kReadError;
    }
    if (r != FrameReader::Result::kFrame) {
      codec_.Flush(&pcm_);  // end of file or a change of format
      ended_ = true;
    } else if (!codec_.Decode(data, static_cast<std::size_t>(h.frame_bytes), &pcm_)) {
      ended_ = true;
    }
    // The trim may span several frames, so the remainder carries over to the next one.
    if (skip_ > 0) {
      const std::size_t n =
          static_cast<std::size_t>(std::min<std::uint64_t>(skip_, pcm_.size() - head_));
      head_ += n;
      skip_ -= n;
    }
  }
  return ended_ ? Status::kEnd : Status::kMore;
}

void TrackDecoder::Consume(std::size_t n) {
  head_ += std::min(n, pcm_.size() - head_);
  // Erasing only once half is consumed keeps the copying in proportion to the bytes consumed.
  if (head_ >= pcm_.size() / 2) {
    pcm_.erase(pcm_.begin(), pcm_.begin() + static_cast<std::ptrdiff_t>(head_));
    head_ = 0;
  }
}

}  // namespace vbmp3
