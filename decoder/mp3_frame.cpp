#include "decoder/mp3_frame.h"

#include <cstring>

#include "decoder/bytes.h"

namespace vbmp3 {
namespace {

// kbps by [MPEG-1 ? 0 : 1][bitrate index]; index 0 (free format) and 15 are not allowed.
constexpr int kBitrates[2][16] = {
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
};
// The row is MpegVersion cast to int, so the enumerators must keep this order. Rate index 3 has no
// column and is refused before the lookup.
constexpr int kSampleRates[3][3] = {
    {44100, 48000, 32000},  // MPEG-1
    {22050, 24000, 16000},  // MPEG-2
    {11025, 12000, 8000},   // MPEG-2.5
};

}  // namespace

// Reads p[0] to p[3] without being told a length, so the caller must have four bytes there.
std::optional<FrameHeader> ParseFrameHeader(const std::uint8_t* p) {
  if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return std::nullopt;
  const int version_bits = (p[1] >> 3) & 3;  // 0 MPEG-2.5, 1 reserved, 2 MPEG-2, 3 MPEG-1
  const int layer_bits = (p[1] >> 1) & 3;    // 1 is Layer III
  const int bitrate_index = p[2] >> 4;
  const int rate_index = (p[2] >> 2) & 3;
  const int emphasis = p[3] & 3;
  if (version_bits == 1 || layer_bits != 1 || rate_index == 3 || emphasis == 2) return std::nullopt;
  FrameHeader h;
  h.version = version_bits == 3   ? MpegVersion::kMpeg1
              : version_bits == 2 ? MpegVersion::kMpeg2
                                  : MpegVersion::kMpeg25;
  const bool mpeg1 = h.version == MpegVersion::kMpeg1;
  h.bitrate_kbps = kBitrates[mpeg1 ? 0 : 1][bitrate_index];
  if (h.bitrate_kbps == 0) return std::nullopt;
  h.sample_rate = kSampleRates[static_cast<int>(h.version)][rate_index];
  h.crc = (p[1] & 1) == 0;
  h.padding = (p[2] >> 1) & 1;
  h.channel_mode = p[3] >> 6;
  h.channels = h.channel_mode == 3 ? 1 : 2;
  h.samples_per_frame = mpeg1 ? 1152 : 576;
  // The division comes last and rounds down: 128 kbps at 44100 Hz in MPEG-1 gives 144 * 128000 /
  // 44100 = 417 bytes, or 418 with the padding byte. The header's own four bytes are included.
  h.frame_bytes = (mpeg1 ? 144 : 72) * h.bitrate_kbps * 1000 / h.sample_rate + (h.padding ? 1 : 0);
  h.side_info_bytes = mpeg1 ? (h.channels == 1 ? 17 : 32) : (h.channels == 1 ? 9 : 17);
  return h;
}

// Bitrate, padding and channel mode may differ between frames of one stream; stereo and joint
// stereo both count as two channels.
bool SameStream(const FrameHeader& a, const FrameHeader& b) {
  return a.version == b.version && a.sample_rate == b.sample_rate && a.channels == b.channels;
}

std::optional<VbrHeader> ParseVbrHeader(const std::uint8_t* frame, std::size_t size,
                                        const FrameHeader& header) {
  // Xing/Info sits right after the side information (encoders leave the CRC out of the
  // count, so both places are tried).
  for (int crc_bytes : {0, 2}) {
    std::size_t at = 4 + static_cast<std::size_t>(header.side_info_bytes) + crc_bytes;
    if (crc_bytes != 0 && !header.crc) break;
    if (at + 8 > size) break;
    const bool xing = std::memcmp(frame + at, "Xing", 4) == 0;
    const bool info = std::memcmp(frame + at, "Info", 4) == 0;
    if (!xing && !info) continue;
    VbrHeader v;
    v.kind = xing ? VbrHeader::Kind::kXing : VbrHeader::Kind::kInfo;
    const std::uint32_t flags = Be32(frame + at + 4);
    std::size_t p = at + 8;
    // Steps p over one optional field. An absent field takes no bytes and leaves *out alone; false
    // means the field would run past the frame.
    auto field = [&](std::uint32_t bit, std::size_t width, std::uint32_t* out) {
      if (!(flags & bit)) return true;
      if (p + width > size) return false;
      if (out) *out = Be32(frame + p);
      p += width;
      return true;
    };
    // The order matters, as the fields lie in the order of their flag bits. A block cut short
    // still yields the fields read before the cut.
    if (!field(1, 4, &v.frames) || !field(2, 4, &v.bytes) || !field(4, 100, nullptr) ||
        !field(8, 4, nullptr))
      return v;
    // The LAME extension: a 9-byte encoder name, then delay and padding (12 bits each)
    // at offset 21 of the extension.
    if (p + 24 <= size) {
      const std::uint8_t* lame = frame + p;
      static constexpr const char* kEncoders[] = {"LAME", "Lavf", "Lavc", "L3.99", "GOGO"};
      bool known = false;
      for (const char* name : kEncoders)
        known = known || std::memcmp(lame, name, std::strlen(name)) == 0;
      if (known) {
        v.has_encoder_delay = true;
        // The two 12-bit values share the middle byte: 24 04 5A in hex gives a delay of 0x240 =
        // 576 and a padding of 0x45A = 1114.
        v.encoder_delay = (lame[21] << 4) | (lame[22] >> 4);
        v.encoder_padding = ((lame[22] & 0x0F) << 8) | lame[23];
      }
    }
    return v;
  }
  // VBRI (Fraunhofer) always starts 32 bytes after the header.
  constexpr std::size_t kVbri = 4 + 32;
  // The frame count ends 18 bytes into the block, so the frame must hold at least 54 bytes.
  if (kVbri + 18 <= size && std::memcmp(frame + kVbri, "VBRI", 4) == 0) {
    VbrHeader v;
    v.kind = VbrHeader::Kind::kVbri;
    v.bytes = Be32(frame + kVbri + 10);
    v.frames = Be32(frame + kVbri + 14);
    return v;
  }
  return std::nullopt;
}

}  // namespace vbmp3
