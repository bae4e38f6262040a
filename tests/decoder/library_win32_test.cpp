// VBMP3.dll as the player sees it: loaded by name, seven entry points looked up by name.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "decoder/vbmp3.h"
#include "media.h"

namespace {

using vbmp3::TrackRecord;
using Bytes = std::vector<std::uint8_t>;

// Owns the loaded DLL and the addresses of its entry points. The addresses stay null when the DLL
// or a name is not found, so complete() has to be true before any of them is called. They are
// valid only while this object lives, since the destructor unloads the module.
class Vbmp3 {
 public:
  Vbmp3() : module_(LoadLibraryA("VBMP3.dll")) {
    if (!module_) return;
    init = Get<NoArgs>("vbmp3_init");
    open = Get<OpenFn>("vbmp3_open");
    play = Get<NoArgs>("vbmp3_play");
    stop = Get<NoArgs>("vbmp3_stop");
    close = Get<NoArgs>("vbmp3_close");
    get_state = Get<StateFn>("vbmp3_getState");
    free = Get<NoArgs>("vbmp3_free");
  }
  ~Vbmp3() {
    if (module_) FreeLibrary(module_);
  }
  HMODULE module() const { return module_; }
  bool complete() const { return init && open && play && stop && close && get_state && free; }

  using NoArgs = std::int32_t(__stdcall*)();
  using OpenFn = std::int32_t(__stdcall*)(const char*, TrackRecord*);
  using StateFn = std::int32_t(__stdcall*)(std::int32_t*);
  NoArgs init = nullptr, play = nullptr, stop = nullptr, close = nullptr, free = nullptr;
  OpenFn open = nullptr;
  StateFn get_state = nullptr;

  std::int32_t State(std::int32_t* pos = nullptr) {
    // The -1 remains in the result if get_state does not write a position, so a caller comparing
    // with 0 notices it.
    std::int32_t p = -1;
    const std::int32_t s = get_state(&p);
    if (pos) *pos = p;
    return s;
  }
  // Opens as the player does: zero-filled record, stop and close first.
  std::int32_t Open(const std::string& path, TrackRecord* record) {
    // The record is cleared on each call, so text or numbers left from an earlier file cannot
    // satisfy a later check.
    std::memset(record, 0, sizeof *record);
    stop();
    close();
    return open(path.c_str(), record);
  }

 private:
  template <typename F>
  F Get(const char* name) {
    // GetProcAddress returns null for a name that is not exported, which is what complete() looks
    // for. The step through void* keeps compilers from warning about a cast between unlike
    // function types.
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module_, name)));
  }
  HMODULE module_;
};

class LibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed ASSERT here skips the test's body, but TearDown still runs; that is why TearDown
    // asks complete() before it calls free.
    ASSERT_TRUE(lib_.module()) << "VBMP3.dll not found beside the test";
    ASSERT_TRUE(lib_.complete());
    lib_.init();
    // The result is ignored because the call fails when an earlier test has already made the
    // directory.
    CreateDirectoryA("scratch", nullptr);
  }
  void TearDown() override {
    if (lib_.complete()) lib_.free();
  }
  // A file of the test's own in scratch/.
  std::string Scratch(const std::string& name, const Bytes& bytes) {
    const std::string path = "scratch\\" + name;
    EXPECT_TRUE(vbmp3::test::WriteBytes(path, bytes));
    return path;
  }
  // Polls every 50 ms until the state is 0 or the time is up; the milliseconds it took.
  DWORD WaitForEnd(DWORD limit_ms, std::int32_t* max_pos = nullptr) {
    // The unsigned difference of two tick counts stays right even when the counter wraps round to
    // 0 during the wait. A return value of limit_ms or more means that the time ran out, so
    // callers check an upper bound below their limit.
    const DWORD start = GetTickCount();
    std::int32_t last = 0;
    while (GetTickCount() - start < limit_ms) {
      std::int32_t pos;
      if (lib_.State(&pos) == 0) {
        EXPECT_EQ(pos, 0);
        break;
      }
      EXPECT_GE(pos, last);  // what has been heard only grows
      last = pos;
      Sleep(50);
    }
    // This is the last position seen while still playing, not the 0 reported at the end.
    if (max_pos) *max_pos = last;
    return GetTickCount() - start;
  }
  Vbmp3 lib_;
};

TEST_F(LibraryTest, ExportsThePlainNamesOnly) {
  // The decorated forms are those of 32-bit __stdcall, where the number after @ is the size of the
  // arguments in bytes: 8 for the two pointers of vbmp3_open.
  for (const char* decorated :
       {"_vbmp3_init@0", "vbmp3_init@0", "vbmp3_open@8", "_vbmp3_getState@4"})
    EXPECT_EQ(GetProcAddress(lib_.module(), decorated), nullptr) << decorated;
}

TEST_F(LibraryTest, IdleBeforeAnythingWasOpened) {
  // Starts at 77 so that the 0 expected below must have been written by the call.
  std::int32_t pos = 77;
  EXPECT_EQ(lib_.get_state(&pos), 0);
  EXPECT_EQ(pos, 0);
  lib_.stop();
  lib_.close();
  lib_.play();  // nothing open: nothing plays
  EXPECT_EQ(lib_.State(&pos), 0);
  lib_.free();
  EXPECT_EQ(lib_.State(&pos), 0);
  lib_.stop();
  lib_.close();
  // Leaves the library initialised again, so that the free in TearDown has its init.
  lib_.init();
}

TEST_F(LibraryTest, RefusesWhatIsNoMp3) {
  TrackRecord r;
  auto tag = vbmp3::test::Id3v2Tag(3, 0, vbmp3::test::TextFrame(3, "TIT2", 0, {'x'}));
  // The four size bytes of an ID3v2 header start at offset 6. 0x0FFFFFFF is the largest value that
  // 28 bits hold, written as 7F 7F 7F 7F, so the tag claims about 268 MB and ends far past the end
  // of the file.
  const auto huge = vbmp3::test::Synchsafe(0x0FFFFFFF);
  std::copy(huge.begin(), huge.end(), tag.begin() + 6);
  const std::string paths[] = {
      "scratch\\does-not-exist.mp3",
      Scratch("empty.mp3", {}),
      Scratch("random.mp3", vbmp3::test::RandomBytes(300000, 11)),
      "media\\wav.mp3",
      Scratch("tagpastend.mp3",
              vbmp3::test::Cat({tag, vbmp3::test::ReadBytes("media/cbr128.mp3")})),
      "scratch",
      "",
  };
  for (const auto& path : paths) {
    const DWORD start = GetTickCount();
    // Only the low 16 bits of the result are compared, so this check says nothing about the upper
    // half.
    EXPECT_EQ(lib_.Open(path, &r) & 0xFFFF, 0) << path;
    EXPECT_LT(GetTickCount() - start, 2000u) << path;
    lib_.play();
    EXPECT_EQ(lib_.State(), 0) << path;
  }
  // Calls the entry point directly, because the Open helper takes a std::string, which cannot be
  // made from a null pointer.
  EXPECT_EQ(lib_.open(nullptr, &r), 0);
}

TEST_F(LibraryTest, FillsTheRecord) {
  TrackRecord r;
  ASSERT_NE(lib_.Open("media\\cbr128.mp3", &r), 0);
  EXPECT_EQ(r.total_seconds, 3);
  EXPECT_EQ(r.bitrate_kbps, 128);
  EXPECT_EQ(r.sample_rate, 44100);
  EXPECT_EQ(r.channels, 2);
  for (char c : r.title) ASSERT_EQ(c, '\0');  // no tag: empty, the player shows the file name
  ASSERT_NE(lib_.Open("media\\v2title.mp3", &r), 0);
  EXPECT_STREQ(r.title, "Hello World");
  EXPECT_STREQ(r.artist, "Someone");
  ASSERT_NE(lib_.Open("media\\v1title.mp3", &r), 0);
  EXPECT_STREQ(r.title, "V1 Title");
  ASSERT_NE(lib_.Open("media\\vbr.mp3", &r), 0);
  EXPECT_EQ(r.total_seconds, 5);
  ASSERT_NE(lib_.Open("media\\cbr128b.mp3", &r), 0);
  // The length is cut to whole seconds, not rounded: this file lasts 2.99 s and reports 2.
  EXPECT_EQ(r.total_seconds, 2);
  ASSERT_NE(lib_.Open("media\\mpeg25_8m.mp3", &r), 0);
  EXPECT_EQ(r.sample_rate, 8000);
  EXPECT_EQ(r.channels, 1);
  EXPECT_EQ(r.total_seconds, 2);
}

TEST_F(LibraryTest, TitlesInTheAnsiCodePage) {
  using namespace vbmp3::test;
  const auto body = ReadBytes("media/cbr128.mp3");
  TrackRecord r;
  // Lets Windows do the conversion to the current ANSI code page, so the comparison holds on any
  // system, even where the page lacks these characters and substitutes others. The length is
  // passed explicitly, so n counts the bytes without a closing NUL.
  auto ansi = [](const std::u16string& s) {
    std::string out(256, '\0');
    const int n =
        WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<const wchar_t*>(s.c_str()),
                            static_cast<int>(s.size()), out.data(), 256, nullptr, nullptr);
    out.resize(static_cast<std::size_t>(n));
    return out;
  };
  const std::u16string title = u"空の音";
  const std::string utf8 = "\xE7\xA9\xBA\xE3\x81\xAE\xE9\x9F\xB3";
  // The same title in each Unicode form: UTF-8, UTF-16 with a little-endian mark, UTF-16BE without
  // a mark, and a version 2.2 frame with a big-endian mark.
  const Bytes tags[] = {
      Id3v2Tag(4, 0, TextFrame(4, "TIT2", 3, Bytes(utf8.begin(), utf8.end()))),
      Id3v2Tag(3, 0, TextFrame(3, "TIT2", 1, Utf16Le(title, true))),
      Id3v2Tag(4, 0, TextFrame(4, "TIT2", 2, Utf16Be(title, false))),
      Id3v2Tag(2, 0, TextFrame(2, "TT2", 1, Utf16Be(title, true))),
  };
  int i = 0;
  for (const auto& tag : tags) {
    ASSERT_NE(lib_.Open(Scratch("title" + std::to_string(i++) + ".mp3", Cat({tag, body})), &r), 0);
    EXPECT_EQ(std::string(r.title), ansi(title));
    EXPECT_EQ(r.total_seconds, 3);
  }
  if (GetACP() == 932) {
    // The record still holds the title of the last tag in the loop above.
    EXPECT_EQ(std::string(r.title), "\x8B\xF3\x82\xCC\x89\xB9");
    // Code page 932 bytes in an ISO-8859-1 frame reach the record unchanged.
    const Bytes sjis = {0x8B, 0xF3, 0x82, 0xCC, 0x89, 0xB9};
    ASSERT_NE(
        lib_.Open(Scratch("latin1.mp3", Cat({Id3v2Tag(3, 0, TextFrame(3, "TIT2", 0, sjis)), body})),
                  &r),
        0);
    EXPECT_EQ(std::string(r.title), "\x8B\xF3\x82\xCC\x89\xB9");
    // 100 times "あ" is 200 bytes: cut to 63 whole characters, never half of one.
    const std::u16string long_title(100, u'あ');
    ASSERT_NE(
        lib_.Open(Scratch("long.mp3",
                          Cat({Id3v2Tag(3, 0, TextFrame(3, "TIT2", 1, Utf16Le(long_title, true))),
                               body})),
                  &r),
        0);
    EXPECT_EQ(std::strlen(r.title), 126u);
    EXPECT_EQ(std::string(r.title), ansi(std::u16string(63, u'あ')));
    // A path in code page 932, with the 0x5C trail byte of "表" in it.
    const std::string path = Scratch("\x95\x5C\x8B\xF3.mp3", body);
    // 0x5C is also the backslash, so code that searched the path for separators byte by byte would
    // split this name in two.
    ASSERT_NE(lib_.Open(path, &r), 0);
    EXPECT_EQ(r.total_seconds, 3);
  } else {
    GTEST_LOG_(INFO) << "ANSI code page " << GetACP()
                     << ", not 932: the code page 932 checks are left out";
  }
}

TEST_F(LibraryTest, PlaysToTheEndAndCountsWhatWasHeard) {
  TrackRecord r;
  ASSERT_NE(lib_.Open("media\\cbr128b.mp3", &r), 0);  // 2.99 s
  std::int32_t pos = -1;
  EXPECT_EQ(lib_.State(&pos), 0);  // open alone plays nothing
  lib_.play();
  EXPECT_EQ(lib_.State(&pos), 1);  // from play's return on
  EXPECT_EQ(pos, 0);
  std::int32_t max_pos = 0;
  // The clock starts after play has returned, and the lower bound of 2800 ms leaves 190 ms for
  // that and for the coarse tick count.
  const DWORD took = WaitForEnd(15000, &max_pos);
  EXPECT_GE(took, 2800u);  // a track of 2.99 s is not over before it was heard
  EXPECT_LT(took, 10000u);
  EXPECT_EQ(max_pos, 2);  // whole seconds heard: 0, 1, 2; then the end
  EXPECT_EQ(lib_.State(&pos), 0);
  // Played again from the start without another open.
  lib_.play();
  EXPECT_EQ(lib_.State(), 1);
  lib_.stop();
  EXPECT_EQ(lib_.State(), 0);
}

TEST_F(LibraryTest, StopAndCloseEndPlaybackAtOnce) {
  TrackRecord r;
  ASSERT_NE(lib_.Open("media\\long.mp3", &r), 0);
  EXPECT_EQ(r.total_seconds, 8);
  lib_.play();
  Sleep(300);
  DWORD start = GetTickCount();
  lib_.stop();
  // Far less than the rest of the 8 second track, so stop cannot have waited for the end.
  EXPECT_LT(GetTickCount() - start, 1000u);
  EXPECT_EQ(lib_.State(), 0);
  lib_.stop();  // twice: harmless
  lib_.play();
  EXPECT_EQ(lib_.State(), 1);
  Sleep(200);
  start = GetTickCount();
  lib_.close();
  EXPECT_LT(GetTickCount() - start, 1000u);
  EXPECT_EQ(lib_.State(), 0);
  lib_.play();  // closed: nothing to play
  EXPECT_EQ(lib_.State(), 0);
}

TEST_F(LibraryTest, FreeEndsTheSoundAndReleasesEverything) {
  TrackRecord r;
  ASSERT_NE(lib_.Open("media\\long.mp3", &r), 0);
  lib_.play();
  Sleep(300);
  const DWORD start = GetTickCount();
  lib_.free();
  EXPECT_LT(GetTickCount() - start, 1000u);
  EXPECT_EQ(lib_.State(), 0);
  lib_.init();  // usable again after a new init
  ASSERT_NE(lib_.Open("media\\cbr128.mp3", &r), 0);
  EXPECT_EQ(r.total_seconds, 3);
}

TEST_F(LibraryTest, TruncatedFilePlaysWhatItHoldsThenEnds) {
  auto bytes = vbmp3::test::ReadBytes("media/cbr128.mp3");
  bytes.resize(bytes.size() / 2 + 123);
  TrackRecord r;
  ASSERT_NE(lib_.Open(Scratch("truncated.mp3", bytes), &r), 0);
  // The Info header still promises 116 frames, about 3 s. Half the bytes hold about 1.5 s, so a
  // result of 1 shows that the length follows the data present.
  EXPECT_EQ(r.total_seconds, 1);
  lib_.play();
  const DWORD took = WaitForEnd(10000);
  EXPECT_GE(took, 1000u);
  EXPECT_LT(took, 8000u);
  EXPECT_EQ(lib_.State(), 0);
}

TEST_F(LibraryTest, FileDeletedDuringPlaybackEndsIt) {
  TrackRecord r;
  const std::string path = Scratch("deleted.mp3", vbmp3::test::ReadBytes("media/long.mp3"));
  ASSERT_NE(lib_.Open(path, &r), 0);
  lib_.play();
  Sleep(500);
  ASSERT_EQ(lib_.State(), 1);
  // Windows lets a file be deleted while it is open only if each open handle shares delete access,
  // so this also checks how the library opens its files.
  ASSERT_TRUE(DeleteFileA(path.c_str())) << GetLastError();
  const DWORD took = WaitForEnd(5000);
  // About 7.5 s of the track remain at this point; an end within 3 s means that the deletion
  // stopped it, not the end of the data.
  EXPECT_LT(took, 3000u);
  EXPECT_EQ(lib_.State(), 0);
}

}  // namespace
