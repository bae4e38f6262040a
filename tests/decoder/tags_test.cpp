/*
 * Checks that title and artist are read from ID3v2 and ID3v1 tags and that UTF-8 is converted to
 * UTF-16. The Id3v2 tests build a tag byte by byte and hand it to Read, which parses the header
 * and then the frames, with no audio involved. The Id3v1 tests go through ScanStream on a whole
 * file instead, because that is where the two kinds of tag are merged. A text comes back either as
 * utf16 with unicode set or as raw bytes in ansi, and the tests look at the member that fits the
 * encoding.
 */
#include "decoder/tags.h"

#include <gtest/gtest.h>

#include "decoder/mp3_stream.h"
#include "media.h"

namespace vbmp3 {
namespace {

using test::Cat;
using Bytes = std::vector<std::uint8_t>;

TagFields Read(const Bytes& tag) {
  MemorySource src(tag);
  TagFields fields;
  auto h = ParseId3v2Header(tag.data());
  // A refused header fails the test here; otherwise the empty fields would look like a tag without
  // a title, which some tests expect.
  EXPECT_TRUE(h);
  if (h) ReadId3v2(src, 0, *h, &fields);
  return fields;
}

Bytes Ascii(const std::string& s) { return Bytes(s.begin(), s.end()); }

const std::u16string kJapanese = u"空の音";  // U+7A7A U+306E U+97F3

// Encodings 2 and 3 exist only in 2.4, and 2.2 has three-letter frame IDs, hence TT2.
TEST(Id3v2, TitleInEveryEncoding) {
  struct Case {
    int major;
    std::uint8_t encoding;
    Bytes text;
  } cases[] = {
      {3, 1, test::Utf16Le(kJapanese, true)},  // UTF-16, little-endian BOM
      {3, 1, test::Utf16Be(kJapanese, true)},  // UTF-16, big-endian BOM
      {4, 1, test::Utf16Le(kJapanese, true)},
      {4, 2, test::Utf16Be(kJapanese, false)},                // UTF-16BE
      {4, 3, Ascii("\xE7\xA9\xBA\xE3\x81\xAE\xE9\x9F\xB3")},  // UTF-8
      {2, 1, test::Utf16Le(kJapanese, true)},
  };
  for (const auto& c : cases) {
    const auto fields = Read(test::Id3v2Tag(
        c.major, 0, test::TextFrame(c.major, c.major == 2 ? "TT2" : "TIT2", c.encoding, c.text)));
    ASSERT_TRUE(fields.title) << c.major << "/" << int{c.encoding};
    EXPECT_TRUE(fields.title->unicode);
    EXPECT_EQ(fields.title->utf16, kJapanese) << c.major << "/" << int{c.encoding};
  }
}

TEST(Id3v2, Latin1FramesAreTakenAsAnsiBytes) {
  // "空の音" in code page 932, written the way Japanese taggers do: as ISO-8859-1 bytes.
  const Bytes sjis = {0x8B, 0xF3, 0x82, 0xCC, 0x89, 0xB9};
  for (int major : {2, 3, 4}) {
    const auto fields = Read(
        test::Id3v2Tag(major, 0, test::TextFrame(major, major == 2 ? "TT2" : "TIT2", 0, sjis)));
    ASSERT_TRUE(fields.title);
    EXPECT_FALSE(fields.title->unicode);
    // The bytes must come back unchanged, since only the code page can tell that 0x8B 0xF3 is one
    // character.
    EXPECT_EQ(fields.title->ansi, std::string(sjis.begin(), sjis.end()));
  }
}

TEST(Id3v2, ArtistAndFirstStringOnly) {
  const auto body =
      Cat({test::TextFrame(3, "TALB", 0, Ascii("Album")),
           test::TextFrame(
               3, "TPE1", 1,
               Cat({test::Utf16Le(u"Band", true), Bytes{0, 0}, test::Utf16Le(u"Other", true)})),
           test::TextFrame(3, "TIT2", 0, Cat({Ascii("Song"), Bytes{0}, Ascii("Second")}))});
  const auto fields = Read(test::Id3v2Tag(3, 0, body, 64));
  ASSERT_TRUE(fields.title && fields.artist);
  EXPECT_EQ(fields.title->ansi, "Song");
  EXPECT_EQ(fields.artist->utf16, u"Band");
}

TEST(Id3v2, TagWideUnsynchronisation) {
  // A UTF-16 title holds 0xFF bytes; 2.3 unsynchronises the whole body, frame headers included.
  const std::u16string title = u"\u00FF\u30FF end";
  for (int major : {2, 3}) {
    const auto body =
        test::TextFrame(major, major == 2 ? "TT2" : "TIT2", 1, test::Utf16Le(title, true));
    // The frame is built first and unsynchronised afterwards, so its size field gives the length
    // before the zeros went in. The body must be restored before the frames are walked.
    const auto fields = Read(test::Id3v2Tag(major, 0x80, test::Unsynchronise(body)));
    ASSERT_TRUE(fields.title) << major;
    EXPECT_EQ(fields.title->utf16, title) << major;
  }
}

TEST(Id3v2, FrameUnsynchronisationAndDataLengthIn24) {
  const std::u16string title = u"\u00FF\u30FF";
  const Bytes raw = Cat({Bytes{1}, test::Utf16Le(title, true)});
  // raw has 7 bytes, three of them FF, so it grows to 10; with the 4 length bytes in front the
  // frame size is 14. The tag's own flags stay 0, so the frame's flags alone must trigger the
  // undoing.
  const Bytes data =
      Cat({test::Synchsafe(static_cast<std::uint32_t>(raw.size())), test::Unsynchronise(raw)});
  // Flags 0x0003: unsynchronised, with a data length indicator.
  Bytes frame = Cat({Ascii("TIT2"), test::Synchsafe(static_cast<std::uint32_t>(data.size())),
                     Bytes{0, 0x03}, data});
  auto fields = Read(test::Id3v2Tag(4, 0, frame));
  ASSERT_TRUE(fields.title);
  EXPECT_EQ(fields.title->utf16, title);
}

TEST(Id3v2, ExtendedHeaderFooterAndPadding) {
  const auto frame = test::TextFrame(3, "TIT2", 0, Ascii("Three"));
  // In 2.3 the size leaves out its own four bytes: 6 stands for 10 bytes in all.
  const Bytes ext3 = Cat({test::Be32(6), Bytes{0, 0, 0, 0, 0, 0}});
  auto fields = Read(test::Id3v2Tag(3, 0x40, Cat({ext3, frame}), 20));
  ASSERT_TRUE(fields.title);
  EXPECT_EQ(fields.title->ansi, "Three");

  const auto frame4 = test::TextFrame(4, "TIT2", 3, Ascii("Four"));
  // In 2.4 the size is synchsafe and includes itself: 6 is the whole extended header. Mixing up
  // the two rules would start the frames four bytes off.
  const Bytes ext4 = Cat({test::Synchsafe(6), Bytes{1, 0}});
  const auto tag = test::Id3v2Tag(4, 0x40 | 0x10, Cat({ext4, frame4}));
  auto h = ParseId3v2Header(tag.data());
  ASSERT_TRUE(h);
  EXPECT_EQ(h->total_bytes, tag.size());  // the footer counts
  fields = Read(tag);
  ASSERT_TRUE(fields.title);
  EXPECT_EQ(fields.title->utf16, u"Four");
}

TEST(Id3v2, PlainSizesIn24AndSkippedFrames) {
  // iTunes wrote 2.4 frame sizes as plain numbers; a 200-byte frame shows it (0xC8 has the top
  // bit).
  Bytes big = Cat({Bytes{0}, Bytes(199, 'a')});
  // Synchsafe, 200 would be 00 00 01 48; plain, it is 00 00 00 C8. The title behind this frame is
  // found only if exactly 200 bytes are stepped over.
  Bytes frame = Cat({Ascii("TXXX"), test::Be32(200), Bytes{0, 0}, big});
  auto tag = test::Id3v2Tag(4, 0, Cat({frame, test::TextFrame(4, "TIT2", 0, Ascii("After"))}));
  auto fields = Read(tag);
  ASSERT_TRUE(fields.title);
  EXPECT_EQ(fields.title->ansi, "After");

  // A compressed title is passed over, the artist still read.
  auto compressed = test::TextFrame(3, "TIT2", 0, Ascii("zz"), 0x0080);
  fields =
      Read(test::Id3v2Tag(3, 0, Cat({compressed, test::TextFrame(3, "TPE1", 0, Ascii("Artist"))})));
  EXPECT_FALSE(fields.title);
  ASSERT_TRUE(fields.artist);
  EXPECT_EQ(fields.artist->ansi, "Artist");
}

TEST(Id3v2, BrokenTagsEndQuietly) {
  // A frame claiming more than the tag holds, garbage IDs, a tag cut short.
  Bytes frame = Cat({Ascii("TIT2"), test::Be32(100000), Bytes{0, 0}, Bytes{0, 'x'}});
  EXPECT_FALSE(Read(test::Id3v2Tag(3, 0, frame)).title);
  EXPECT_FALSE(Read(test::Id3v2Tag(3, 0, Ascii("ab\x01\x02zzzzzzzzzz"))).title);
  auto tag = test::Id3v2Tag(3, 0, test::TextFrame(3, "TIT2", 0, Ascii("Cut")), 100);
  // Leaves the 10-byte tag header, which still parses, and half of the first frame's header.
  tag.resize(15);
  EXPECT_FALSE(Read(tag).title);
  const Bytes bad_version = {'I', 'D', '3', 5, 0, 0, 0, 0, 0, 10};
  EXPECT_FALSE(ParseId3v2Header(bad_version.data()));
  // A synchsafe byte has its top bit clear, so 0x80 makes the size invalid.
  const Bytes bad_size = {'I', 'D', '3', 3, 0, 0, 0x80, 0, 0, 10};
  EXPECT_FALSE(ParseId3v2Header(bad_size.data()));
}

TEST(Id3v1, TitleWhenNoId3v2Title) {
  const auto plain = test::ReadBytes(test::MediaPath("notag"));
  const auto with_v1 = Cat({plain, test::Id3v1Tag("Old Title   ", "Old Artist")});
  MemorySource src(with_v1);
  auto info = ScanStream(src);
  ASSERT_TRUE(info && info->tags.title);
  // The spaces that fill up the fixed-width field are gone.
  EXPECT_EQ(info->tags.title->ansi, "Old Title");
  EXPECT_EQ(info->tags.artist->ansi, "Old Artist");

  const auto both =
      Cat({test::Id3v2Tag(3, 0, test::TextFrame(3, "TIT2", 0, Ascii("New"))), with_v1});
  MemorySource src2(both);
  info = ScanStream(src2);
  ASSERT_TRUE(info && info->tags.title && info->tags.artist);
  EXPECT_EQ(info->tags.title->ansi, "New");
  // The merge goes field by field: the ID3v2 title wins, while the missing artist is filled in
  // from ID3v1.
  EXPECT_EQ(info->tags.artist->ansi, "Old Artist");

  // A title of nothing but a byte order mark counts as missing, so it must not hide the ID3v1
  // title.
  const auto empty =
      Cat({test::Id3v2Tag(3, 0, test::TextFrame(3, "TIT2", 1, test::Utf16Le(u"", true))), with_v1});
  MemorySource src4(empty);
  info = ScanStream(src4);
  ASSERT_TRUE(info && info->tags.title);
  EXPECT_EQ(info->tags.title->ansi, "Old Title");

  const auto none = test::ReadBytes(test::MediaPath("cbr128"));
  MemorySource src3(none);
  info = ScanStream(src3);
  ASSERT_TRUE(info);
  EXPECT_FALSE(info->tags.title);
}

TEST(Id3v1, LameWrittenTags) {
  for (const char* name : {"v1title", "v2title"}) {
    const auto bytes = test::ReadBytes(test::MediaPath(name));
    MemorySource src(bytes);
    auto info = ScanStream(src);
    ASSERT_TRUE(info && info->tags.title && info->tags.artist) << name;
    // One side has to be a std::string, or == would compare pointers.
    EXPECT_EQ(info->tags.title->ansi, name == std::string("v1title") ? "V1 Title" : "Hello World");
    EXPECT_EQ(info->tags.artist->ansi, name == std::string("v1title") ? "V1 Artist" : "Someone");
    EXPECT_EQ(info->total_samples, 132300u) << name;
  }
}

TEST(Utf8, IllFormedBecomesReplacement) {
  const Bytes s = {'a',  0xC3, 0xA9, 0xF0, 0x9F, 0x8E, 0xB5,
                   0xC0, 0xAF, 0xED, 0xA0, 0x80, 0xE3, 0x81};
  // One replacement for each bad byte: two for the overlong C0 AF, three for the surrogate ED A0
  // 80 and two for the cut-off E3 81, seven in all. The valid four-byte sequence before them
  // becomes a surrogate pair.
  EXPECT_EQ(Utf8ToUtf16(s.data(), s.size()),
            u"a\u00E9\U0001F3B5\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
}

}  // namespace
}  // namespace vbmp3
