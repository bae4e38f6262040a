#pragma once
// Finding the MP3 stream in a file, its playing length, and its frames one by one.
#include <cstdint>
#include <optional>

#include "decoder/byte_source.h"
#include "decoder/mp3_frame.h"
#include "decoder/tags.h"

namespace vbmp3 {

struct StreamInfo {
  FrameHeader format;             // the first audio frame: the format of the whole track
  std::uint64_t audio_begin = 0;  // first audio frame (an Xing/Info/VBRI frame is not audio)
  std::uint64_t audio_end = 0;    // end of the frames' region: trailing tags excluded
  std::optional<VbrHeader> vbr;
  std::uint64_t frames = 0;
  // Samples to drop from the decoded output at the start and at the end, so that what
  // remains is exactly the encoder's input (known only from a LAME header).
  int trim_start = 0;
  int trim_end = 0;
  std::uint64_t total_samples = 0;  // what plays: frames' samples less the trims
  int average_kbps = 0;
  TagFields tags;

  // Whole seconds of playing time, rounded down.
  std::int32_t total_seconds() const {
    return format.sample_rate > 0 ? static_cast<std::int32_t>(total_samples / format.sample_rate)
                                  : 0;
  }
};

enum class ScanError { kNone, kEmpty, kTagPastEnd, kNoFrames };

// Reads the tags, finds the first frame (a header counts only when the next one agrees)
// and works out the length: from the VBR header when there is one, else by counting.
std::optional<StreamInfo> ScanStream(ByteSource& source, ScanError* error = nullptr);

// The frames of a stream, in order, each one whole and of the track's format. Junk between
// frames is skipped; a frame of another format ends the stream.
class FrameReader {
 public:
  enum class Result { kFrame, kEnd, kFormatChange, kReadError };
  FrameReader(ByteSource& source, const StreamInfo& info);
  FrameReader(ByteSource& source, const FrameHeader& format, std::uint64_t begin,
              std::uint64_t end);

  // The next frame; *data stays valid until the next call.
  Result Next(const std::uint8_t** data, FrameHeader* header);

 private:
  std::optional<FrameHeader> HeaderAt(std::uint64_t offset);
  bool SeekNextFrameRun();

  WindowReader reader_;
  FrameHeader format_;
  std::uint64_t pos_;
  bool format_change_ = false;
};

// Whether the frame at offset starts a run of frames: the next header (and the one after
// it, when the stream is long enough) must agree with it.
bool FrameAgrees(WindowReader& reader, std::uint64_t offset, const FrameHeader& header);

}  // namespace vbmp3
