#pragma once
// MPEG audio Layer III frame headers and the VBR header (Xing/Info, VBRI, LAME) that an
// encoder may put in the first frame. Pure functions over bytes: no I/O, no allocation.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace vbmp3 {

enum class MpegVersion : std::uint8_t { kMpeg1, kMpeg2, kMpeg25 };

struct FrameHeader {
  MpegVersion version = MpegVersion::kMpeg1;
  int bitrate_kbps = 0;
  int sample_rate = 0;
  int channels = 0;      // 1 for the mono mode, else 2
  int channel_mode = 0;  // 0 stereo, 1 joint stereo, 2 dual channel, 3 mono
  bool padding = false;
  bool crc = false;           // a 16-bit CRC follows the header
  int frame_bytes = 0;        // header included
  int samples_per_frame = 0;  // 1152 (MPEG-1) or 576 (MPEG-2 and 2.5)
  int side_info_bytes = 0;
};

// Largest Layer III frame: MPEG-1 at 320 kbps and 32 kHz, or MPEG-2.5 at 160 kbps and 8 kHz,
// padded.
inline constexpr int kMaxFrameBytes = 1441;

// Parses the four header bytes at p. Only Layer III with a listed bitrate (no free format)
// and a valid sample rate is accepted.
std::optional<FrameHeader> ParseFrameHeader(const std::uint8_t* p);

// Two frames belong to one stream when version, sample rate and channel count agree;
// the bitrate and the stereo mode may change from frame to frame.
bool SameStream(const FrameHeader& a, const FrameHeader& b);

// What an encoder wrote about the whole stream into its first frame.
struct VbrHeader {
  enum class Kind : std::uint8_t { kXing, kInfo, kVbri } kind = Kind::kXing;
  std::uint32_t frames = 0;  // audio frames after this one; 0 when not given
  std::uint32_t bytes = 0;   // stream bytes, this frame included; 0 when not given
  bool has_encoder_delay = false;
  int encoder_delay = 0;    // samples the encoder added at the start
  int encoder_padding = 0;  // samples it added at the end
};

// Looks for a Xing/Info or VBRI header in the complete frame [frame, frame + size).
std::optional<VbrHeader> ParseVbrHeader(const std::uint8_t* frame, std::size_t size,
                                        const FrameHeader& header);

// The codec's own delay: the synthesis filter bank emits this many samples before the
// first sample of the encoder's input.
inline constexpr int kDecoderDelay = 529;

}  // namespace vbmp3
