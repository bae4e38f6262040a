/*
 * Tests the list file format in memory, with small classes for the byte source, the byte sink and
 * the existence test. Writing goes from the playlist's paths through the codec into a
 * StringWriter: each path with CR LF, then an empty line. Reading goes from a StringReader through
 * the codec and the existence test into the playlist, and ends at an empty or three-character
 * line, the end of the bytes, a failed read or a full playlist. Results are read from the two list
 * controls, so paths and names can be checked apart.
 */
#include "playlist/list_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/playlist/vector_list_control.h"

namespace sorane {
namespace {

using namespace std::string_view_literals;
using Items = std::vector<std::u16string>;

// Byte for character: enough for the ASCII paths here; the code page proper is tested on
// Windows.
std::string Latin1Encode(std::u16string_view text) { return std::string(text.begin(), text.end()); }
// The loop variable is unsigned because char may be signed: byte E9 would then become FFE9 instead
// of 00E9.
std::u16string Latin1Decode(std::string_view bytes) {
  std::u16string out;
  for (unsigned char b : bytes) out.push_back(b);
  return out;
}
constexpr TextCodec kLatin1{&Latin1Encode, &Latin1Decode};

// Hands out the bytes `chunk` at a time, then optionally fails instead of ending.
class StringReader : public ByteReader {
 public:
  // The bytes are viewed, not copied, so their storage must outlive the reader.
  StringReader(std::string_view bytes, std::size_t chunk, bool fail_at_end = false)
      : bytes_(bytes), chunk_(chunk), fail_at_end_(fail_at_end) {}
  // Gives the least of the room, the chunk and what is left. Twelve bytes in chunks of 7 come as
  // 7, then 5, then 0 for the end, or -1 if the reader is to fail there. A chunk of 0 would look
  // like the end at once.
  std::ptrdiff_t Read(char* buffer, std::size_t size) override {
    const std::size_t n = std::min({size, chunk_, bytes_.size() - at_});
    if (n == 0) return fail_at_end_ ? -1 : 0;
    bytes_.copy(buffer, n, at_);
    at_ += n;
    return static_cast<std::ptrdiff_t>(n);
  }

 private:
  std::string_view bytes_;
  std::size_t chunk_;
  bool fail_at_end_;
  std::size_t at_ = 0;
};

class StringWriter : public ByteWriter {
 public:
  // A negative count means no limit and is never counted down. With 1, the first write is taken
  // and every later one refused, because the count stays at 0.
  explicit StringWriter(int writes_allowed = -1) : writes_left_(writes_allowed) {}
  bool Write(std::string_view bytes) override {
    if (writes_left_ == 0) return false;
    if (writes_left_ > 0) --writes_left_;
    bytes_ += bytes;
    return true;
  }
  std::string bytes_;

 private:
  int writes_left_;
};

class SetExistence : public FileExistence {
 public:
  SetExistence(std::set<std::u16string> existing, std::set<std::u16string> failing = {})
      : existing_(std::move(existing)), failing_(std::move(failing)) {}
  // Failing is looked up first, so it wins for a path in both sets. Paths compare exactly, case
  // included.
  Existence Check(const std::u16string& path) const override {
    if (failing_.count(path)) return Existence::kFailed;
    return existing_.count(path) ? Existence::kExists : Existence::kMissing;
  }

 private:
  std::set<std::u16string> existing_, failing_;
};

// d.Mp3 is listed as existing so that only its extension can be the reason for skipping it.
// gone.mp3 and notes.txt are in neither set and count as missing.
const SetExistence kFiles({u"C:\\M\\a.mp3", u"C:\\M\\b.mp3", u"C:\\M\\c.mp3", u"C:\\M\\d.Mp3",
                           u"C:\\M\\a b .mp3", u"C:\\M\\x\ny.mp3", u"C:\\M\\e.mp3"},
                          {u"C:\\M\\bad.mp3"});

TEST(WritePlaylistTest, ExactBytes) {
  struct Case {
    Items paths;
    std::string_view bytes;
  };
  const Case cases[] = {
      {{u"C:\\M\\a.mp3", u"C:\\M\\b.mp3"}, "C:\\M\\a.mp3\r\nC:\\M\\b.mp3\r\n\r\n"sv},
      {{}, "\r\n"sv},
      {{u"C:\\M\\a.mp3"}, "C:\\M\\a.mp3\r\n\r\n"sv},
      {{u" C:\\M\\a b .mp3 "}, " C:\\M\\a b .mp3 \r\n\r\n"sv},  // no trimming, no quoting
      {{u"C:\\\\a.mp3", u"C:\\\\a.mp3"}, "C:\\\\a.mp3\r\nC:\\\\a.mp3\r\n\r\n"sv},
  };
  for (const auto& c : cases) {
    test::VectorListControl paths, names;
    Playlist playlist(paths, names);
    for (const auto& p : c.paths) playlist.Append(p, u"n");
    StringWriter sink;
    EXPECT_TRUE(WritePlaylist(playlist, kLatin1, sink));
    EXPECT_EQ(sink.bytes_, c.bytes);
  }
}

TEST(WritePlaylistTest, WritesTheHiddenListEvenWhenTheNamesDiffer) {
  test::VectorListControl paths, names;
  Playlist playlist(paths, names);
  // Going round Playlist::Append leaves one path and no name, so a writer that counted the visible
  // list would write just the empty line.
  paths.AddItem(u"C:\\M\\a.mp3");  // a visible list out of step must not change the file
  StringWriter sink;
  EXPECT_TRUE(WritePlaylist(playlist, kLatin1, sink));
  EXPECT_EQ(sink.bytes_, "C:\\M\\a.mp3\r\n\r\n");
}

TEST(WritePlaylistTest, FullPlaylistEndsWithTheEmptyLine) {
  test::VectorListControl paths, names;
  Playlist playlist(paths, names);
  for (int i = 0; i < Playlist::kCapacity; ++i) playlist.Append(u"C:\\a.mp3", u"a");
  StringWriter sink;
  EXPECT_TRUE(WritePlaylist(playlist, kLatin1, sink));
  // Each line is 8 characters and CR LF, 10 bytes; the 2 are the empty line at the end.
  EXPECT_EQ(sink.bytes_.size(), Playlist::kCapacity * std::string_view("C:\\a.mp3\r\n").size() + 2);
  EXPECT_TRUE(sink.bytes_.ends_with(".mp3\r\n\r\n"));
}

TEST(WritePlaylistTest, StopsAtTheFirstFailedWrite) {
  test::VectorListControl paths, names;
  Playlist playlist(paths, names);
  for (auto p : {u"C:\\M\\a.mp3", u"C:\\M\\b.mp3", u"C:\\M\\c.mp3"}) playlist.Append(p, u"n");
  StringWriter sink(1);
  EXPECT_FALSE(WritePlaylist(playlist, kLatin1, sink));
  // One allowed write holds the whole first line, so a path and its line end reach the sink in a
  // single call, and a failure cannot leave half a line between them.
  EXPECT_EQ(sink.bytes_, "C:\\M\\a.mp3\r\n");
}

TEST(ReadPlaylistTest, AwkwardFiles) {
  struct Case {
    const char* label;
    std::string_view bytes;
    Items paths;  // what the playlist holds afterwards, in order
  };
  // Some results rest on kFiles. With LF LF the text up to the CR is one line that names no file,
  // so nothing is added. In the case about spaces the second line begins with a space, which makes
  // it another path than a.mp3. In the case of CR alone, the second of the last two CRs ends an
  // empty line.
  const Case cases[] = {
      {"as written", "C:\\M\\a.mp3\r\nC:\\M\\b.mp3\r\n\r\n"sv, {u"C:\\M\\a.mp3", u"C:\\M\\b.mp3"}},
      {"no final line end", "C:\\M\\a.mp3\r\nC:\\M\\b.mp3"sv, {u"C:\\M\\a.mp3", u"C:\\M\\b.mp3"}},
      {"empty line in the middle", "C:\\M\\a.mp3\r\n\r\nC:\\M\\b.mp3\r\n"sv, {u"C:\\M\\a.mp3"}},
      {"a three-character line ends it",
       "C:\\M\\a.mp3\r\nabc\r\nC:\\M\\b.mp3\r\n"sv,
       {u"C:\\M\\a.mp3"}},
      {"a deleted file is skipped",
       "C:\\M\\a.mp3\r\nC:\\M\\gone.mp3\r\nC:\\M\\b.mp3\r\n"sv,
       {u"C:\\M\\a.mp3", u"C:\\M\\b.mp3"}},
      {".Mp3 is skipped, even if it exists",
       "C:\\M\\d.Mp3\r\nC:\\M\\c.mp3\r\n"sv,
       {u"C:\\M\\c.mp3"}},
      {"a line without any track text is skipped",
       "C:\\M\\notes.txt\r\nC:\\M\\c.mp3\r\n"sv,
       {u"C:\\M\\c.mp3"}},
      {"CR alone ends a line",
       "C:\\M\\a.mp3\rC:\\M\\b.mp3\r\r"sv,
       {u"C:\\M\\a.mp3", u"C:\\M\\b.mp3"}},
      {"a lone LF belongs to the line",
       "C:\\M\\x\ny.mp3\r\nC:\\M\\a.mp3\n"sv,
       {u"C:\\M\\x\ny.mp3"}},  // "C:\M\a.mp3\n" names no file
      {"LF LF is no line end", "C:\\M\\a.mp3\n\nC:\\M\\b.mp3\r\n"sv, {}},
      {"spaces belong to the path", "C:\\M\\a b .mp3\r\n C:\\M\\a.mp3\r\n"sv, {u"C:\\M\\a b .mp3"}},
      {"a line whose existence test fails is passed over",
       "C:\\M\\a.mp3\r\nC:\\M\\bad.mp3\r\nC:\\M\\b.mp3\r\n"sv,
       {u"C:\\M\\a.mp3", u"C:\\M\\b.mp3"}},
      {"empty file", ""sv, {}},
      {"only a line end", "\r\n"sv, {}},
      {"the same path twice",
       "C:\\M\\a.mp3\r\nC:\\M\\a.mp3\r\n"sv,
       {u"C:\\M\\a.mp3", u"C:\\M\\a.mp3"}},
  };
  for (const auto& c : cases) {
    // Whole, and one byte at a time so that every CR LF straddles a refill.
    for (std::size_t chunk : {std::size_t{1 << 20}, std::size_t{1}}) {
      test::VectorListControl paths, names;
      Playlist playlist(paths, names);
      StringReader source(c.bytes, chunk);
      ReadPlaylist(source, kLatin1, kFiles, playlist);
      EXPECT_EQ(paths.items(), c.paths) << c.label << ", chunk " << chunk;
      EXPECT_EQ(names.items().size(), c.paths.size()) << c.label << ", chunk " << chunk;
    }
  }
}

TEST(ReadPlaylistTest, AppendsAfterWhatIsThereWithNames) {
  test::VectorListControl paths, names;
  Playlist playlist(paths, names);
  playlist.Append(u"C:\\M\\e.mp3", u"e");
  StringReader source("C:\\M\\a.mp3\r\nC:\\M\\b.mp3\r\n\r\n", 4096);
  ReadPlaylist(source, kLatin1, kFiles, playlist);
  EXPECT_EQ(paths.items(), (Items{u"C:\\M\\e.mp3", u"C:\\M\\a.mp3", u"C:\\M\\b.mp3"}));
  EXPECT_EQ(names.items(), (Items{u"e", u"a", u"b"}));
}

TEST(ReadPlaylistTest, AFailedReadKeepsWhatWasAppended) {
  struct Case {
    std::string_view bytes;
    Items paths;
  };
  // The second case differs from "no final line end" above only in how the bytes stop: a proper
  // end completes the last line, a failure drops it. In the third the CR has already ended the
  // line, so it counts.
  const Case cases[] = {
      {"C:\\M\\a.mp3\r\nC:\\M\\b.mp3\r\n"sv, {u"C:\\M\\a.mp3", u"C:\\M\\b.mp3"}},
      {"C:\\M\\a.mp3\r\nC:\\M\\b.mp3"sv, {u"C:\\M\\a.mp3"}},  // the unfinished line is lost
      {"C:\\M\\a.mp3\r"sv, {u"C:\\M\\a.mp3"}},                // failing while looking for LF
  };
  for (const auto& c : cases) {
    for (std::size_t chunk : {std::size_t{1 << 20}, std::size_t{1}}) {
      test::VectorListControl paths, names;
      Playlist playlist(paths, names);
      StringReader source(c.bytes, chunk, /*fail_at_end=*/true);
      ReadPlaylist(source, kLatin1, kFiles, playlist);
      EXPECT_EQ(paths.items(), c.paths) << testing::PrintToString(std::string(c.bytes));
    }
  }
}

TEST(ReadPlaylistTest, StopsWhenThePlaylistIsFull) {
  test::VectorListControl paths, names;
  Playlist playlist(paths, names);
  // Leaves one free place: a.mp3 takes the last index, and b.mp3 must reach neither list.
  for (int i = 0; i < Playlist::kCapacity - 1; ++i) playlist.Append(u"C:\\M\\e.mp3", u"e");
  StringReader source("C:\\M\\a.mp3\r\nC:\\M\\b.mp3\r\n\r\n", 4096);
  ReadPlaylist(source, kLatin1, kFiles, playlist);
  EXPECT_EQ(playlist.Count(), Playlist::kCapacity);
  EXPECT_EQ(playlist.PathCount(), Playlist::kCapacity);
  EXPECT_EQ(playlist.Path(Playlist::kCapacity - 1), u"C:\\M\\a.mp3");
}

TEST(ReadPlaylistTest, ReadsBackWhatWasWritten) {
  test::VectorListControl paths, names;
  Playlist playlist(paths, names);
  for (auto p : {u"C:\\M\\a.mp3", u"C:\\M\\a b .mp3", u"C:\\M\\c.mp3"}) playlist.Append(p, u"n");
  StringWriter sink;
  ASSERT_TRUE(WritePlaylist(playlist, kLatin1, sink));
  test::VectorListControl paths2, names2;
  Playlist again(paths2, names2);
  // Chunks of 7 cut the first line, 12 bytes long, inside its file name.
  StringReader source(sink.bytes_, 7);
  ReadPlaylist(source, kLatin1, kFiles, again);
  EXPECT_EQ(paths2.items(), paths.items());
  // The file holds no names, so the "n" given above is lost. They are made anew from the file name
  // without folder and extension, and the space in "a b " stays.
  EXPECT_EQ(names2.items(), (Items{u"a", u"a b ", u"c"}));
}

}  // namespace
}  // namespace sorane
