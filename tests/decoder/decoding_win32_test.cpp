// Our decoding (validated frames through the system's ACM codec, delay and padding cut)
// against mpg123's decoding of the same files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "decoder/file_source_win32.h"
#include "decoder/track_decoder_win32.h"
#include "media.h"

namespace vbmp3 {
namespace {

std::vector<std::int16_t> Samples(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::int16_t> s(bytes.size() / 2);
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] = static_cast<std::int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  return s;
}

std::vector<std::int16_t> Decode(const std::string& path, StreamInfo* info_out = nullptr) {
  auto file = FileSource::Open(path.c_str());
  EXPECT_TRUE(file) << path;
  if (!file) return {};
  auto info = ScanStream(*file);
  EXPECT_TRUE(info) << path;
  if (!info) return {};
  if (info_out) *info_out = *info;
  TrackDecoder track(*file, *info);
  EXPECT_TRUE(track.Open()) << path;
  std::vector<std::uint8_t> pcm;
  for (int guard = 0; guard < 100000; ++guard) {
    const auto status = track.Fill(1 << 16, 64);
    pcm.insert(pcm.end(), track.data(), track.data() + track.ready());
    track.Consume(track.ready());
    if (status != TrackDecoder::Status::kMore && track.ready() == 0) break;
  }
  return Samples(pcm);
}

struct Comparison {
  int lag = 0;  // samples (interleaved) ours is late against the reference
  std::size_t overlap = 0;
  double snr_db = 0;
};

// Aligns the streams (the lag with the least difference over the first samples), then the
// signal-to-noise ratio of ours against the reference over the whole overlap.
Comparison Compare(const std::vector<std::int16_t>& ours, const std::vector<std::int16_t>& ref,
                   int channels) {
  auto error = [&](int lag, std::size_t limit, double* signal, std::size_t* n) {
    double e = 0, s = 0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < ref.size() && count < limit; ++i) {
      const long j = static_cast<long>(i) + lag;
      if (j < 0 || j >= static_cast<long>(ours.size())) continue;
      const double d = double(ours[static_cast<std::size_t>(j)]) - ref[i];
      e += d * d;
      s += double(ref[i]) * ref[i];
      ++count;
    }
    if (signal) *signal = s;
    if (n) *n = count;
    return count ? e / count : 1e300;
  };
  Comparison c;
  double best = 1e300;
  for (int lag = -1152 * channels; lag <= 1152 * channels; lag += channels) {
    const double e = error(lag, 4096, nullptr, nullptr);
    if (e < best) {
      best = e;
      c.lag = lag;
    }
  }
  double signal = 0;
  const double mse = error(c.lag, ref.size(), &signal, &c.overlap);
  const double noise = mse * static_cast<double>(c.overlap);
  c.snr_db = noise > 0 ? 10 * std::log10(signal / noise) : 200.0;
  return c;
}

TEST(Decoding, MatchesMpg123OnEveryFile) {
  ASSERT_FALSE(test::ExpectedMedia().empty()) << "media/expect.txt missing";
  double worst = 1e9;
  for (const auto& [name, want] : test::ExpectedMedia()) {
    if (name == "fmtchange") continue;
    StreamInfo info;
    const auto ours = Decode(test::MediaPath(name), &info);
    const auto ref = Samples(test::ReadBytes("media/" + name + ".pcm"));
    ASSERT_FALSE(ref.empty()) << name;
    EXPECT_EQ(ours.size(), ref.size()) << name << ": samples decoded";
    const auto c = Compare(ours, ref, want.channels);
    EXPECT_EQ(c.lag, 0) << name << ": the encoder delay is cut exactly";
    EXPECT_GT(c.snr_db, 60.0) << name;
    worst = std::min(worst, c.snr_db);
    std::printf("  %-12s %2d ch %5d Hz  %7zu samples  lag %d  SNR %.1f dB\n", name.c_str(),
                want.channels, want.rate, c.overlap / static_cast<std::size_t>(want.channels),
                c.lag, c.snr_db);
  }
  std::printf("  lowest SNR against mpg123: %.1f dB\n", worst);
  ::testing::Test::RecordProperty("lowest_snr_db", static_cast<int>(worst));
}

TEST(Decoding, CutsExactlyWhateverThePadding) {
  // The LAME header's padding set to 529: nothing is held back at the end, and the output
  // runs empty between two reads.
  auto bytes = test::ReadBytes(test::MediaPath("cbr128"));
  StreamInfo before;
  {
    MemorySource src(bytes);
    before = *ScanStream(src);
  }
  const std::size_t lame = 4 + 32 + 8 + 4 + 4 + 100 + 4;  // after the Info fields
  ASSERT_EQ(std::string(bytes.begin() + lame, bytes.begin() + lame + 4), "LAME");
  bytes[lame + 22] = static_cast<std::uint8_t>((bytes[lame + 22] & 0xF0) | (529 >> 8));
  bytes[lame + 23] = static_cast<std::uint8_t>(529 & 0xFF);
  ASSERT_TRUE(test::WriteBytes("padding529.mp3", bytes));
  StreamInfo info;
  const auto ours = Decode("padding529.mp3", &info);
  EXPECT_EQ(info.trim_end, 0);
  EXPECT_EQ(info.trim_start, before.trim_start);
  EXPECT_EQ(ours.size(), info.total_samples * 2);
  EXPECT_EQ(info.total_samples, 116u * 1152 - 576 - 529);
  // The same samples as the unpatched file, and then the ones its padding would have cut.
  const auto plain = Decode(test::MediaPath("cbr128"));
  ASSERT_GE(ours.size(), plain.size());
  EXPECT_TRUE(std::equal(plain.begin(), plain.end(), ours.begin()));
}

TEST(Decoding, EndsCleanlyAtAChangeOfFormat) {
  const auto ours = Decode(test::MediaPath("fmtchange"));
  const auto first = Decode(test::MediaPath("part44"));
  EXPECT_EQ(ours.size(), 116u * 1152 * 2);
  ASSERT_EQ(ours.size(), first.size());
  EXPECT_GT(Compare(ours, first, 2).snr_db, 100.0);  // the first part, untouched by what follows
}

TEST(Decoding, FramesOfNoiseNeitherHangNorCrash) {
  // Valid headers around random bodies: what a damaged file gives the codec at worst.
  const auto plain = test::ReadBytes(test::MediaPath("notag"));
  auto h = ParseFrameHeader(plain.data());
  ASSERT_TRUE(h);
  AcmDecoder codec;
  ASSERT_TRUE(codec.Open(*h));
  std::vector<std::uint8_t> pcm;
  const DWORD start = GetTickCount();
  for (std::uint32_t i = 0; i < 50; ++i) {
    auto frame = test::RandomBytes(static_cast<std::size_t>(h->frame_bytes), i);
    std::copy(plain.begin(), plain.begin() + 4, frame.begin());
    codec.Decode(frame.data(), frame.size(), &pcm);
  }
  codec.Flush(&pcm);
  EXPECT_LT(GetTickCount() - start, 5000u);
  EXPECT_EQ(pcm.size() % 4, 0u);
}

}  // namespace
}  // namespace vbmp3
