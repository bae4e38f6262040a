/*
 * Checks how an MP3 stream is measured and walked. Each test puts a file together in memory, from
 * generated media, junk and hand-built tags, and runs it through ScanStream, which yields the
 * format, the audio bounds, the frame count and the length. Several tests then walk the same bytes
 * with a FrameReader built from that result, so that the scanned count is held against frames
 * really read. The recurring figures belong together: 116 frames of 1152 samples are 133632, of
 * which 132300 remain once the encoder's padding is trimmed.
 */
#include "decoder/mp3_stream.h"

#include <gtest/gtest.h>

#include "media.h"

namespace vbmp3 {
namespace {

using test::Cat;
using test::ReadBytes;

std::vector<std::uint8_t> Media(const std::string& name) {
  auto bytes = ReadBytes(test::MediaPath(name));
  // EXPECT, because ASSERT does not compile in a function that returns a value; the caller goes on
  // with whatever was read.
  EXPECT_FALSE(bytes.empty()) << "media/" << name << ".mp3 missing (made by make-media.sh)";
  return bytes;
}

std::optional<StreamInfo> Scan(const std::vector<std::uint8_t>& bytes, ScanError* error = nullptr) {
  MemorySource src(bytes);
  return ScanStream(src, error);
}

// Counts by reading, without looking at info.frames. The result that ended the walk goes to last,
// which tells a plain end from a format change.
std::uint64_t CountFrames(const std::vector<std::uint8_t>& bytes, const StreamInfo& info,
                          FrameReader::Result* last = nullptr) {
  MemorySource src(bytes);
  FrameReader reader(src, info);
  const std::uint8_t* data;
  FrameHeader h;
  std::uint64_t n = 0;
  FrameReader::Result r;
  while ((r = reader.Next(&data, &h)) == FrameReader::Result::kFrame) {
    EXPECT_TRUE(SameStream(h, info.format));
    ++n;
  }
  if (last) *last = r;
  return n;
}

// mpg123 decodes exactly the samples the length counts, for every kind of file made.
TEST(StreamLength, MatchesTheReferenceDecoderForEveryFile) {
  // With an empty map the loop below would run zero times and the test would pass without checking
  // a thing.
  ASSERT_FALSE(test::ExpectedMedia().empty()) << "media/expect.txt missing";
  for (const auto& [name, want] : test::ExpectedMedia()) {
    if (name == "fmtchange") continue;  // what follows the change is not ours to count
    auto info = Scan(Media(name));
    ASSERT_TRUE(info) << name;
    EXPECT_EQ(info->total_samples, want.samples) << name;
    EXPECT_EQ(info->total_seconds(), static_cast<std::int32_t>(want.samples / want.rate)) << name;
  }
}

TEST(StreamLength, RoundsDown) {
  auto info = Scan(Media("cbr128b"));  // 2.99 s
  ASSERT_TRUE(info);
  EXPECT_EQ(info->total_samples, 131859u);
  // 131859 samples are 441 short of three seconds at 44100 Hz, so rounding to nearest would give
  // 3.
  EXPECT_EQ(info->total_seconds(), 2);
}

TEST(StreamLength, ExactForVbrWhereTheFirstFrameMisleads) {
  const auto bytes = Media("vbr");  // 1 s nearly silent, then 4.5 s of noise
  auto info = Scan(bytes);
  ASSERT_TRUE(info && info->vbr);
  EXPECT_EQ(info->total_samples, 242550u);  // 5.5 s at 44.1 kHz, exactly the source
  EXPECT_EQ(info->total_seconds(), 5);
  // What the first audio frame's bitrate would have suggested is far off.
  const double guess = (bytes.size() * 8.0) / (info->format.bitrate_kbps * 1000.0);
  EXPECT_GT(std::abs(guess - 5.5), 1.0);

  auto plain = Scan(Media("vbrnotag"));  // no Xing frame: every frame counted
  ASSERT_TRUE(plain);
  // The flag tells whether a Xing or Info frame was found, not whether the bitrate varies: it is
  // unset for this variable-bitrate file and set for cbr128.
  EXPECT_FALSE(plain->vbr);
  EXPECT_EQ(plain->total_samples, plain->frames * 1152);
  EXPECT_EQ(plain->total_seconds(), 5);
}

TEST(StreamLength, InfoFrameIsNoAudioFrame) {
  const auto bytes = Media("cbr128");
  auto info = Scan(bytes);
  ASSERT_TRUE(info && info->vbr);
  // Nothing precedes the Info frame in this file, so the audio starts exactly one frame length in.
  EXPECT_EQ(info->audio_begin, static_cast<std::uint64_t>(info->format.frame_bytes));
  EXPECT_EQ(CountFrames(bytes, *info), info->frames);
  EXPECT_EQ(info->trim_start, 576 + 529);
  // 132300 + 1105 + 227 = 133632 = 116 * 1152: samples trimmed at either end are still part of the
  // frames.
  EXPECT_EQ(info->total_samples + info->trim_start + info->trim_end, info->frames * 1152);
}

TEST(StreamLength, CountsFramesWithoutVbrHeader) {
  auto info = Scan(Media("notag"));
  ASSERT_TRUE(info);
  EXPECT_FALSE(info->vbr);
  EXPECT_EQ(info->frames, 116u);
  EXPECT_EQ(info->trim_start, 0);
  // Without an Info frame there is nothing to say what to trim, so the padding counts as sound:
  // 133632 samples, not 132300.
  EXPECT_EQ(info->total_samples, 116u * 1152);
  EXPECT_EQ(info->average_kbps, 128);
}

TEST(StreamLength, TruncatedFileIsCountedNotTakenFromItsHeader) {
  auto bytes = Media("cbr128");
  // The Info frame survives the cut and still claims 116 frames, so its count must lose against
  // the bytes present.
  bytes.resize(bytes.size() / 2 + 100);  // in the middle of a frame
  auto info = Scan(bytes);
  ASSERT_TRUE(info);
  FrameReader::Result last;
  const auto frames = CountFrames(bytes, *info, &last);
  EXPECT_EQ(last, FrameReader::Result::kEnd);
  EXPECT_EQ(info->frames, frames);
  EXPECT_LT(info->frames, 116u);
  EXPECT_EQ(info->total_seconds(), 1);
}

TEST(StreamLength, ImplausibleFrameCountIsCountedInstead) {
  auto bytes = Media("cbr128");
  auto info = Scan(bytes);
  ASSERT_TRUE(info && info->vbr);
  // The Info frame's frame count (flags say frames and bytes follow) set far too high.
  const std::size_t at = 4 + 32 + 8;
  // 4 bytes of frame header, 32 of side information and 8 of ID and flags come before the
  // big-endian count. This makes sure that its low byte is where the patch expects it.
  ASSERT_EQ(bytes[at + 3], 116);
  // The count becomes 0x7F000074, over two thousand million frames.
  bytes[at] = 0x7F;
  auto patched = Scan(bytes);
  ASSERT_TRUE(patched);
  EXPECT_EQ(patched->frames, 116u);
  // Only the count is replaced; the trim values from the same Info frame still apply, or this
  // would be 133632.
  EXPECT_EQ(patched->total_samples, 132300u);
}

TEST(StreamSync, SkipsJunkBeforeTheFirstFrame) {
  const auto plain = Media("notag");
  // Junk with false sync bytes in it: a lone header-like word is not a frame.
  auto junk = test::RandomBytes(3000, 7);
  // FF FB 90 64 is a well-formed header of a 417-byte frame, but no header follows where that
  // frame would end. A scan that trusted it would start the audio at 100 instead of 3000.
  junk[100] = 0xFF;
  junk[101] = 0xFB;
  junk[102] = 0x90;
  junk[103] = 0x64;
  const auto bytes = Cat({junk, plain});
  auto info = Scan(bytes);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->audio_begin, 3000u);
  EXPECT_EQ(info->frames, 116u);
}

TEST(StreamSync, ResynchronisesAfterJunkBetweenFrames) {
  const auto plain = Media("notag");
  auto clean = Scan(plain);
  ASSERT_TRUE(clean);
  // 500 bytes of junk after the tenth frame.
  std::size_t cut = 0;
  // Lengths are added up header by header, since a padding byte can make one frame longer than the
  // next.
  for (int i = 0; i < 10; ++i)
    cut += static_cast<std::size_t>(ParseFrameHeader(plain.data() + cut)->frame_bytes);
  std::vector<std::uint8_t> head(plain.begin(), plain.begin() + static_cast<std::ptrdiff_t>(cut));
  std::vector<std::uint8_t> tail(plain.begin() + static_cast<std::ptrdiff_t>(cut), plain.end());
  const auto bytes = Cat({head, test::RandomBytes(500, 3), tail});
  auto info = Scan(bytes);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->frames, 116u);
  // The scan and the reader must each find the frames on both sides of the junk.
  EXPECT_EQ(CountFrames(bytes, *info), 116u);
}

TEST(StreamSync, FormatChangeEndsTheStream) {
  const auto bytes = Media("fmtchange");  // 44.1 kHz stereo, then 22.05 kHz mono
  auto info = Scan(bytes);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->format.sample_rate, 44100);
  EXPECT_EQ(info->frames, 116u);
  FrameReader::Result last;
  EXPECT_EQ(CountFrames(bytes, *info, &last), 116u);
  EXPECT_EQ(last, FrameReader::Result::kFormatChange);
}

// With no second header to confirm the first, a lone frame that ends with the file must still be
// accepted. Its 1152 samples round down to 0 seconds.
TEST(StreamSync, SingleFrameFile) {
  const auto plain = Media("notag");
  const auto size = static_cast<std::size_t>(ParseFrameHeader(plain.data())->frame_bytes);
  std::vector<std::uint8_t> one(plain.begin(), plain.begin() + static_cast<std::ptrdiff_t>(size));
  auto info = Scan(one);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->frames, 1u);
  EXPECT_EQ(info->total_seconds(), 0);
}

TEST(StreamTags, TrailingId3v1AndApeAreNoFrames) {
  const auto plain = Media("notag");
  // In the last case two tags are stacked, so the end of the audio is found only by stepping back
  // over the ID3v1 tag and then the APE tag.
  for (const auto& bytes : {Cat({plain, test::Id3v1Tag("T", "A")}),
                            Cat({plain, test::ApeTag(true)}), Cat({plain, test::ApeTag(false)}),
                            Cat({plain, test::ApeTag(true), test::Id3v1Tag("T", "A")})}) {
    auto info = Scan(bytes);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->audio_end, plain.size());
    EXPECT_EQ(info->frames, 116u);
  }
}

TEST(StreamTags, Id3v2BeforeTheFramesIsSkipped) {
  const auto plain = Media("cbr128");
  const auto frame = test::TextFrame(3, "TIT2", 0, {'A', 'b'});
  for (int major : {2, 3, 4}) {
    const auto tag =
        test::Id3v2Tag(major, major == 4 ? 0x10 : 0,
                       test::TextFrame(major, major == 2 ? "TT2" : "TIT2", 0, {'A', 'b'}), 300);
    const auto bytes = Cat({tag, plain});
    auto info = Scan(bytes);
    ASSERT_TRUE(info) << major;
    // Past the tag, with its padding and the 2.4 footer, and then past the Info frame.
    EXPECT_EQ(info->audio_begin, tag.size() + static_cast<std::size_t>(info->format.frame_bytes))
        << major;
    EXPECT_EQ(info->total_samples, 132300u) << major;
    ASSERT_TRUE(info->tags.title) << major;
    EXPECT_EQ(info->tags.title->ansi, "Ab");
  }
  // Two tags in a row.
  const auto one = test::Id3v2Tag(3, 0, frame);
  auto info = Scan(Cat({one, one, plain}));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->total_samples, 132300u);
}

TEST(StreamErrors, WhatIsNoMp3IsRefused) {
  ScanError e;
  EXPECT_FALSE(Scan({}, &e));
  EXPECT_EQ(e, ScanError::kEmpty);
  EXPECT_FALSE(Scan(test::RandomBytes(200000, 1), &e));
  EXPECT_EQ(e, ScanError::kNoFrames);
  EXPECT_FALSE(Scan(ReadBytes("media/wav.mp3"), &e));
  EXPECT_EQ(e, ScanError::kNoFrames);
  // A tag that claims far more bytes than the file has.
  auto tag = test::Id3v2Tag(3, 0, test::TextFrame(3, "TIT2", 0, {'x'}));
  const auto size = test::Synchsafe(200000000);
  // The size sits in bytes 6 to 9 of the header. 200000000 is below 2^28, so it fits into four
  // 7-bit bytes and the header itself stays valid.
  std::copy(size.begin(), size.end(), tag.begin() + 6);
  EXPECT_FALSE(Scan(Cat({tag, Media("cbr128")}), &e));
  EXPECT_EQ(e, ScanError::kTagPastEnd);
  // Only a tag, or only an Info frame.
  EXPECT_FALSE(Scan(test::Id3v2Tag(3, 0, {}, 100), &e));
  const auto plain = Media("cbr128");
  const auto size0 = static_cast<std::size_t>(ParseFrameHeader(plain.data())->frame_bytes);
  // The Info frame holds no audio, so a file of just that frame has none to play. Refusal is all
  // that is asked here, not a particular error.
  EXPECT_FALSE(Scan(
      std::vector<std::uint8_t>(plain.begin(), plain.begin() + static_cast<std::ptrdiff_t>(size0)),
      &e));
}

}  // namespace
}  // namespace vbmp3
