/*
 * Checks the reading of MPEG audio headers at three levels. Four-byte headers built in memory go
 * through ParseFrameHeader, one field combination at a time, with both accepted and refused
 * values. Parsed headers are then compared with SameStream, and files from the media directory
 * pass through ScanStream, which must find the same format as the table of expected values. The
 * VBR tests read the Xing and Info headers from real files, but build the VBRI one by hand.
 */
#include "decoder/mp3_frame.h"

#include <gtest/gtest.h>

#include <array>

#include "decoder/byte_source.h"
#include "decoder/mp3_stream.h"
#include "media.h"

namespace vbmp3 {
namespace {

// Header bytes for version bits (3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5), Layer III, no CRC.
std::array<std::uint8_t, 4> Header(int version_bits, int bitrate_index, int rate_index, bool pad,
                                   int mode) {
  // Version 3, bitrate index 9, rate index 0, no padding and mode 1 give FF FB 90 40: 0xE0
  // completes the sync bits, 3 << 3 adds the version, 1 << 1 is Layer III and the last 1 means no
  // CRC.
  return {0xFF, static_cast<std::uint8_t>(0xE0 | (version_bits << 3) | (1 << 1) | 1),
          static_cast<std::uint8_t>((bitrate_index << 4) | (rate_index << 2) | (pad ? 2 : 0)),
          static_cast<std::uint8_t>(mode << 6)};
}

struct HeaderCase {
  int version_bits, bitrate_index, rate_index;
  bool pad;
  int mode;
  MpegVersion version;
  int kbps, rate, channels, frame_bytes, samples, side_info;
};

TEST(FrameHeader, ReadsEveryVersionRateAndSize) {
  // The sizes are rounded down before the padding byte is added. 128 kbps at 44100 Hz gives 144 *
  // 128000 / 44100 = 417.96, so 417 bytes, or 418 with padding. The rows with 576 samples use 72
  // in place of 144: 72 * 64000 / 22050 = 208.98, so 208.
  const HeaderCase cases[] = {
      {3, 9, 0, false, 1, MpegVersion::kMpeg1, 128, 44100, 2, 417, 1152, 32},
      {3, 9, 0, true, 1, MpegVersion::kMpeg1, 128, 44100, 2, 418, 1152, 32},
      {3, 14, 1, false, 0, MpegVersion::kMpeg1, 320, 48000, 2, 960, 1152, 32},
      {3, 14, 2, true, 3, MpegVersion::kMpeg1, 320, 32000, 1, 1441, 1152, 17},
      {3, 1, 2, false, 3, MpegVersion::kMpeg1, 32, 32000, 1, 144, 1152, 17},
      {2, 8, 0, false, 1, MpegVersion::kMpeg2, 64, 22050, 2, 208, 576, 17},
      {2, 14, 1, false, 2, MpegVersion::kMpeg2, 160, 24000, 2, 480, 576, 17},
      {2, 1, 2, false, 3, MpegVersion::kMpeg2, 8, 16000, 1, 36, 576, 9},
      {0, 4, 0, false, 1, MpegVersion::kMpeg25, 32, 11025, 2, 208, 576, 17},
      {0, 4, 1, true, 3, MpegVersion::kMpeg25, 32, 12000, 1, 193, 576, 9},
      {0, 1, 2, false, 3, MpegVersion::kMpeg25, 8, 8000, 1, 72, 576, 9},
      {0, 14, 2, true, 0, MpegVersion::kMpeg25, 160, 8000, 2, 1441, 576, 17},
  };
  for (const auto& c : cases) {
    auto bytes = Header(c.version_bits, c.bitrate_index, c.rate_index, c.pad, c.mode);
    auto h = ParseFrameHeader(bytes.data());
    ASSERT_TRUE(h) << c.kbps << " kbps " << c.rate;
    EXPECT_EQ(h->version, c.version);
    EXPECT_EQ(h->bitrate_kbps, c.kbps);
    EXPECT_EQ(h->sample_rate, c.rate);
    EXPECT_EQ(h->channels, c.channels);
    EXPECT_EQ(h->frame_bytes, c.frame_bytes) << c.kbps << " kbps " << c.rate;
    EXPECT_LE(h->frame_bytes, kMaxFrameBytes);
    EXPECT_EQ(h->samples_per_frame, c.samples);
    EXPECT_EQ(h->side_info_bytes, c.side_info);
  }
}

TEST(FrameHeader, AcceptsEveryListedBitrate) {
  const int mpeg1[] = {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
  const int mpeg2[] = {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
  for (int version_bits : {3, 2, 0}) {
    for (int index = 1; index <= 14; ++index) {
      for (int rate = 0; rate < 3; ++rate) {
        auto bytes = Header(version_bits, index, rate, false, 0);
        auto h = ParseFrameHeader(bytes.data());
        ASSERT_TRUE(h);
        // MPEG-2 and MPEG-2.5 share one bitrate list. Index 0 is not in the lists, hence the - 1:
        // index 9 of MPEG-1 is mpeg1[8], 128 kbps.
        EXPECT_EQ(h->bitrate_kbps, (version_bits == 3 ? mpeg1 : mpeg2)[index - 1]);
      }
    }
  }
}

TEST(FrameHeader, RefusesWhatIsNoLayerThreeFrame) {
  // Each refused header differs from this accepted one in a single field, so a refusal can only
  // come from that field.
  auto good = Header(3, 9, 0, false, 0);
  ASSERT_TRUE(ParseFrameHeader(good.data()));
  auto bad = good;
  bad[0] = 0xFE;  // no sync
  EXPECT_FALSE(ParseFrameHeader(bad.data()));
  bad = good;
  // 0x18 masks the two version bits; they are cleared first because the good header has both set,
  // and an OR alone would leave them at 3.
  bad[1] = static_cast<std::uint8_t>((bad[1] & ~0x18) | (1 << 3));  // reserved version
  EXPECT_FALSE(ParseFrameHeader(bad.data()));
  for (int layer : {0, 2, 3}) {  // reserved, Layer II, Layer I
    bad = good;
    bad[1] = static_cast<std::uint8_t>((bad[1] & ~0x06) | (layer << 1));
    EXPECT_FALSE(ParseFrameHeader(bad.data())) << layer;
  }
  for (int index : {0, 15}) {  // free format, forbidden
    bad = Header(3, index, 0, false, 0);
    EXPECT_FALSE(ParseFrameHeader(bad.data())) << index;
  }
  bad = Header(3, 9, 3, false, 0);  // reserved sample rate
  EXPECT_FALSE(ParseFrameHeader(bad.data()));
  bad = good;
  bad[3] |= 2;  // reserved emphasis
  EXPECT_FALSE(ParseFrameHeader(bad.data()));
}

TEST(FrameHeader, CrcBitAndStreamIdentity) {
  auto bytes = Header(3, 9, 0, false, 1);
  // The lowest bit of the second byte is inverted in meaning: 0 says that a CRC follows the
  // header.
  bytes[1] &= 0xFE;  // protected
  auto h = ParseFrameHeader(bytes.data());
  ASSERT_TRUE(h);
  EXPECT_TRUE(h->crc);
  auto other = Header(3, 14, 0, true, 0);  // other bitrate and stereo mode: same stream
  EXPECT_TRUE(SameStream(*h, *ParseFrameHeader(other.data())));
  // A change of channel count, sample rate or version each makes another stream, while the
  // bitrate, the padding and the kind of stereo may vary from frame to frame.
  auto mono = Header(3, 9, 0, false, 3);
  EXPECT_FALSE(SameStream(*h, *ParseFrameHeader(mono.data())));
  auto rate = Header(3, 9, 1, false, 1);
  EXPECT_FALSE(SameStream(*h, *ParseFrameHeader(rate.data())));
  auto version = Header(2, 9, 0, false, 1);
  EXPECT_FALSE(SameStream(*h, *ParseFrameHeader(version.data())));
}

// The first audio frame of each file lame made has the version, rate and channels asked for.
TEST(FrameHeader, LameFilesOfEveryVersion) {
  struct Case {
    const char* name;
    MpegVersion version;
  } cases[] = {
      {"cbr128", MpegVersion::kMpeg1},     {"cbr320", MpegVersion::kMpeg1},
      {"mono32", MpegVersion::kMpeg1},     {"lowest32", MpegVersion::kMpeg1},
      {"mpeg2_22", MpegVersion::kMpeg2},   {"mpeg2_24", MpegVersion::kMpeg2},
      {"mpeg2_16m", MpegVersion::kMpeg2},  {"mpeg2_160", MpegVersion::kMpeg2},
      {"mpeg25_12", MpegVersion::kMpeg25}, {"mpeg25_11m", MpegVersion::kMpeg25},
      {"mpeg25_8m", MpegVersion::kMpeg25},
  };
  for (const auto& c : cases) {
    const auto bytes = test::ReadBytes(test::MediaPath(c.name));
    ASSERT_FALSE(bytes.empty()) << c.name;
    MemorySource src(bytes);
    auto info = ScanStream(src);
    ASSERT_TRUE(info) << c.name;
    // The name selects both the file and its row in expect.txt; at() throws when the row is
    // missing, which fails the test instead of comparing with zeros.
    const auto& want = test::ExpectedMedia().at(c.name);
    EXPECT_EQ(info->format.version, c.version) << c.name;
    EXPECT_EQ(info->format.sample_rate, want.rate) << c.name;
    EXPECT_EQ(info->format.channels, want.channels) << c.name;
  }
}

TEST(VbrHeader, XingInfoAndLameFields) {
  const auto cbr = test::ReadBytes(test::MediaPath("cbr128"));
  MemorySource src(cbr);
  auto info = ScanStream(src);
  ASSERT_TRUE(info && info->vbr);
  EXPECT_EQ(info->vbr->kind, VbrHeader::Kind::kInfo);
  EXPECT_EQ(info->vbr->frames, 116u);
  EXPECT_EQ(info->vbr->bytes, cbr.size());
  EXPECT_TRUE(info->vbr->has_encoder_delay);
  EXPECT_EQ(info->vbr->encoder_delay, 576);
  // The samples cut at the start are the encoder's delay from the header plus the decoder's own.
  EXPECT_EQ(info->trim_start, 576 + kDecoderDelay);

  const auto vbr = test::ReadBytes(test::MediaPath("vbr"));
  MemorySource vsrc(vbr);
  auto vinfo = ScanStream(vsrc);
  ASSERT_TRUE(vinfo && vinfo->vbr);
  EXPECT_EQ(vinfo->vbr->kind, VbrHeader::Kind::kXing);
}

TEST(VbrHeader, Vbri) {
  // A Fraunhofer VBRI header in an MPEG-1 frame: 32 bytes after the header.
  auto head = Header(3, 9, 0, false, 1);
  // 417 bytes is the full frame length for this header, as in the first row of the size table.
  std::vector<std::uint8_t> frame(417, 0);
  std::copy(head.begin(), head.end(), frame.begin());
  // The numbers are big-endian. The byte count is 0, 1, 0, 0 at offset 10, so 65536, and the frame
  // count is the last four bytes, 200.
  const std::uint8_t vbri[] = {'V', 'B', 'R', 'I', 0, 1, 0x02, 0x40, 0,
                               75,  0,   1,   0,   0, 0, 0,    0,    200};
  // Offset 36 is the 4 header bytes plus 32.
  std::copy(std::begin(vbri), std::end(vbri), frame.begin() + 36);
  auto h = ParseFrameHeader(frame.data());
  auto v = ParseVbrHeader(frame.data(), frame.size(), *h);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->kind, VbrHeader::Kind::kVbri);
  EXPECT_EQ(v->bytes, 65536u);
  EXPECT_EQ(v->frames, 200u);
  EXPECT_FALSE(v->has_encoder_delay);
}

}  // namespace
}  // namespace vbmp3
