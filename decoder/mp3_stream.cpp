#include "decoder/mp3_stream.h"

#include <algorithm>

namespace vbmp3 {
namespace {

// Junk allowed between the tags and the first frame before the file counts as no MP3.
constexpr std::uint64_t kMaxLeadingJunk = 1024 * 1024;
constexpr int kMaxTrailingTags = 8;

std::optional<FrameHeader> HeaderIn(WindowReader& reader, std::uint64_t offset) {
  const std::uint8_t* p;
  if (reader.PeekAt(offset, 4, &p) < 4) return std::nullopt;
  return ParseFrameHeader(p);
}

// Trailing tags, in any order: ID3v1, APE (with or without header), an appended ID3v2.
std::uint64_t StripTrailingTags(ByteSource& src, std::uint64_t begin, std::uint64_t end,
                                TagFields* tags) {
  for (int i = 0; i < kMaxTrailingTags; ++i) {
    std::uint8_t buf[kId3v1Bytes];
    if (end - begin >= kId3v1Bytes &&
        src.ReadAt(end - kId3v1Bytes, buf, kId3v1Bytes) == kId3v1Bytes && ReadId3v1(buf, tags)) {
      end -= kId3v1Bytes;
      continue;
    }
    if (end - begin >= kApeFooterBytes &&
        src.ReadAt(end - kApeFooterBytes, buf, kApeFooterBytes) == kApeFooterBytes) {
      if (auto n = ApeTagBytes(buf); n && *n <= end - begin) {
        end -= *n;
        continue;
      }
    }
    if (end - begin >= kId3v2HeaderBytes &&
        src.ReadAt(end - kId3v2HeaderBytes, buf, kId3v2HeaderBytes) == kId3v2HeaderBytes) {
      if (auto h = ParseId3v2Header(buf, /*footer=*/true); h && h->total_bytes <= end - begin) {
        ReadId3v2(src, end - h->total_bytes, *h, tags);
        end -= h->total_bytes;
        continue;
      }
    }
    break;
  }
  return end;
}

}  // namespace

bool FrameAgrees(WindowReader& reader, std::uint64_t offset, const FrameHeader& header) {
  std::uint64_t next = offset + header.frame_bytes;
  if (next > reader.end()) return false;
  for (int depth = 0; depth < 2; ++depth) {
    if (next == reader.end()) return true;  // the stream ends right after a whole frame
    auto h = HeaderIn(reader, next);
    if (!h || !SameStream(*h, header)) return false;
    next += h->frame_bytes;
    if (next > reader.end()) return true;  // a last frame cut short still agrees
  }
  return true;
}

std::optional<StreamInfo> ScanStream(ByteSource& src, ScanError* error) {
  ScanError dummy;
  if (!error) error = &dummy;
  *error = ScanError::kNone;
  const std::uint64_t size = src.Size();
  if (size == 0) {
    *error = ScanError::kEmpty;
    return std::nullopt;
  }
  StreamInfo info;
  std::uint64_t pos = 0;
  for (;;) {
    std::uint8_t head[kId3v2HeaderBytes];
    if (src.ReadAt(pos, head, sizeof head) != sizeof head) break;
    auto h = ParseId3v2Header(head);
    if (!h) break;
    if (h->total_bytes > size - pos) {
      *error = ScanError::kTagPastEnd;
      return std::nullopt;
    }
    ReadId3v2(src, pos, *h, &info.tags);
    pos += h->total_bytes;
  }
  const std::uint64_t end = StripTrailingTags(src, pos, size, &info.tags);

  WindowReader reader(src, end);
  const std::uint64_t search_end = std::min(end, pos + kMaxLeadingJunk);
  std::optional<FrameHeader> first;
  for (; pos < search_end; ++pos) {
    const std::uint8_t* p;
    if (reader.PeekAt(pos, 1, &p) < 1) break;
    if (*p != 0xFF) continue;
    first = HeaderIn(reader, pos);
    if (first && FrameAgrees(reader, pos, *first)) break;
    first.reset();
  }
  if (!first) {
    *error = ScanError::kNoFrames;
    return std::nullopt;
  }
  const std::uint8_t* frame;
  if (reader.PeekAt(pos, first->frame_bytes, &frame) ==
      static_cast<std::size_t>(first->frame_bytes))
    info.vbr = ParseVbrHeader(frame, first->frame_bytes, *first);
  const std::uint64_t stream_begin = pos;
  info.audio_begin = info.vbr ? pos + first->frame_bytes : pos;
  info.audio_end = end;
  info.format = *first;
  if (info.vbr) {
    // The first audio frame gives the format; the VBR frame only vouches for it.
    auto audio = HeaderIn(reader, info.audio_begin);
    if (audio && SameStream(*audio, *first)) info.format = *audio;
  }

  // A VBR header gives the length of a whole file; a file cut short, or a header claiming
  // more frames than the bytes could hold (no Layer III frame is under 24 bytes), is counted.
  constexpr std::uint64_t kMinFrameBytes = 24;
  const bool truncated =
      info.vbr && info.vbr->bytes != 0 && end - stream_begin + kMaxFrameBytes < info.vbr->bytes;
  const bool implausible =
      info.vbr && info.vbr->frames > (end - info.audio_begin) / kMinFrameBytes + 1;
  if (info.vbr && info.vbr->frames != 0 && !truncated && !implausible) {
    info.frames = info.vbr->frames;
  } else {
    FrameReader frames(src, info);
    const std::uint8_t* data;
    FrameHeader h;
    while (frames.Next(&data, &h) == FrameReader::Result::kFrame) ++info.frames;
  }
  if (info.frames == 0) {
    *error = ScanError::kNoFrames;
    return std::nullopt;
  }
  const std::uint64_t decoded =
      info.frames * static_cast<std::uint64_t>(info.format.samples_per_frame);
  if (info.vbr && info.vbr->has_encoder_delay) {
    info.trim_start = info.vbr->encoder_delay + kDecoderDelay;
    info.trim_end = std::max(0, info.vbr->encoder_padding - kDecoderDelay);
  }
  const std::uint64_t trims =
      static_cast<std::uint64_t>(info.trim_start) + static_cast<std::uint64_t>(info.trim_end);
  if (trims >= decoded) {
    info.trim_start = info.trim_end = 0;
  }
  info.total_samples = decoded - static_cast<std::uint64_t>(info.trim_start) -
                       static_cast<std::uint64_t>(info.trim_end);
  // Audio bytes over audio time: the VBR frame is neither.
  const std::uint64_t vbr_frame = info.audio_begin - stream_begin;
  const std::uint64_t bytes = info.vbr && info.vbr->bytes > vbr_frame && !truncated
                                  ? info.vbr->bytes - vbr_frame
                                  : end - info.audio_begin;
  info.average_kbps = static_cast<int>(
      (bytes * 8 * static_cast<std::uint64_t>(info.format.sample_rate) / decoded + 500) / 1000);
  return info;
}

FrameReader::FrameReader(ByteSource& source, const StreamInfo& info)
    : FrameReader(source, info.format, info.audio_begin, info.audio_end) {}

FrameReader::FrameReader(ByteSource& source, const FrameHeader& format, std::uint64_t begin,
                         std::uint64_t end)
    : reader_(source, end), format_(format), pos_(std::min(begin, end)) {}

std::optional<FrameHeader> FrameReader::HeaderAt(std::uint64_t offset) {
  return HeaderIn(reader_, offset);
}

// Moves to the next place where a run of frames begins; false at the end of the stream
// or where frames of another format begin.
bool FrameReader::SeekNextFrameRun() {
  for (std::uint64_t q = pos_ + 1; q + 4 <= reader_.end(); ++q) {
    const std::uint8_t* p;
    if (reader_.PeekAt(q, 1, &p) < 1) return false;
    if (*p != 0xFF) continue;
    auto h = HeaderAt(q);
    if (!h || !FrameAgrees(reader_, q, *h)) continue;
    pos_ = q;
    if (!SameStream(*h, format_)) {
      format_change_ = true;
      return false;
    }
    return true;
  }
  pos_ = reader_.end();
  return false;
}

FrameReader::Result FrameReader::Next(const std::uint8_t** data, FrameHeader* header) {
  for (;;) {
    if (format_change_) return Result::kFormatChange;
    if (pos_ + 4 > reader_.end()) return reader_.Failed() ? Result::kReadError : Result::kEnd;
    auto h = HeaderAt(pos_);
    if (!h && reader_.Failed()) return Result::kReadError;
    if (h && !SameStream(*h, format_)) {
      // Another format: the end of this track if frames of it follow, else junk.
      if (FrameAgrees(reader_, pos_, *h)) {
        format_change_ = true;
        continue;
      }
      h.reset();
    }
    if (!h) {
      if (!SeekNextFrameRun()) continue;
      h = HeaderAt(pos_);
      if (!h) continue;
    }
    if (pos_ + h->frame_bytes > reader_.end()) {  // cut off: nothing whole is left
      pos_ = reader_.end();
      continue;
    }
    const std::size_t got = reader_.PeekAt(pos_, h->frame_bytes, data);
    if (got < static_cast<std::size_t>(h->frame_bytes)) {
      pos_ = reader_.end();
      return reader_.Failed() ? Result::kReadError : Result::kEnd;
    }
    pos_ += h->frame_bytes;
    *header = *h;
    return Result::kFrame;
  }
}

}  // namespace vbmp3
