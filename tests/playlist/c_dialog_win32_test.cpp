/*
 * Drives cDialog with FileDialogRecorder in place of the system's open and save functions, so no
 * dialog appears. A call fills an OPENFILENAMEA record, the recorder keeps what it held and gives
 * a prepared answer, and the test checks both the record that went out and the path that came
 * back. AddTracks carries the selection one step further, into the list boxes. Text enters the
 * record as code page 932 bytes and comes back as UTF-16.
 */
#include "playlist/c_dialog_win32.h"

#include <gtest/gtest.h>

#include <string_view>

#include "playlist/add_tracks_win32.h"
#include "tests/playlist/file_dialog_recorder_win32.h"
#include "tests/playlist/win32_fixtures.h"

namespace sorane {
namespace {

using namespace std::string_view_literals;
using Items = std::vector<std::u16string>;
using test::FileDialogRecorder;

class cDialogTest : public ::testing::Test {
 protected:
  // The recorder is one object for the whole process, so a reply or count left by an earlier test
  // would otherwise carry over.
  void SetUp() override { FileDialogRecorder::Reset(); }
  FileDialogRecorder& recorder() { return FileDialogRecorder::Get(); }

  cDialog dialog_{&FileDialogRecorder::Dialog, &FileDialogRecorder::Dialog};
  test::ListBoxes lists_;
};

TEST_F(cDialogTest, AddTracksAsksForTheMp3FilterWithMultipleSelection) {
  AddTracks(lists_.parent(), lists_.playlist, dialog_);
  ASSERT_EQ(recorder().calls, 1);
  const OPENFILENAMEA& r = recorder().record;
  // Nineteen four-byte slots in a 32-bit build: the record without pvReserved, dwReserved and
  // FlagsEx, so sizeof of a fuller declaration would not match.
  EXPECT_EQ(r.lStructSize, 76u);
  EXPECT_EQ(r.hwndOwner, lists_.parent());
  EXPECT_EQ(r.hInstance, GetModuleHandleW(nullptr));
  // The description in code page 932, its pattern, the closing NUL.
  EXPECT_EQ(recorder().filter, "mp3\x83\x74\x83\x40\x83\x43\x83\x8b (*.mp3)\0*.mp3\0\0"sv);
  EXPECT_EQ(r.nFilterIndex, 1u);
  // OFN_EXPLORER 0x80000, OFN_FILEMUSTEXIST 0x1000, OFN_ALLOWMULTISELECT 0x200, OFN_ENABLEHOOK
  // 0x20 and OFN_HIDEREADONLY 0x4.
  EXPECT_EQ(r.Flags, 0x81224u);
  EXPECT_EQ(r.nMaxFile, cDialog::kMultipleSelectionBuffer);
  EXPECT_GT(r.nMaxFile, 4096u);
  EXPECT_EQ(recorder().initial_file, "");
  EXPECT_TRUE(recorder().file_buffer_zeroed);
  EXPECT_NE(r.lpstrFileTitle, nullptr);
  EXPECT_EQ(r.nMaxFileTitle, 10240u);
  EXPECT_EQ(recorder().title, std::nullopt);
  EXPECT_EQ(r.lpfnHook, nullptr);
  EXPECT_EQ(r.lpstrCustomFilter, nullptr);
  EXPECT_EQ(r.lpstrInitialDir, nullptr);
  EXPECT_EQ(r.lpstrDefExt, nullptr);
  EXPECT_EQ(r.lpTemplateName, nullptr);
}

TEST_F(cDialogTest, AddTracksAppendsWhatWasChosen) {
  struct Case {
    const char* label;
    std::optional<std::string_view> reply;  // ANSI, as the system writes it
    Items paths;
    Items names;
  };
  // A multiple reply is the folder, then bare names, parted by NULs, and a backslash joins each
  // name to the folder. A root folder already ends in one, so its paths get two in a row. In the
  // last case the character 0x95 0x5C ends in the byte value of a backslash, so a bytewise search
  // for the separator would cut the name in half.
  const Case cases[] = {
      {"cancel", std::nullopt, {}, {}},
      {"one file", "C:\\Music\\Intro.mp3"sv, {u"C:\\Music\\Intro.mp3"}, {u"Intro"}},
      {"several in the dialog's order", "C:\\Music\0b.mp3\0a.mp3\0c.mp3"sv,
       {u"C:\\Music\\b.mp3", u"C:\\Music\\a.mp3", u"C:\\Music\\c.mp3"}, {u"b", u"a", u"c"}},
      {"root folder", "C:\\\0a.mp3\0b.mp3"sv, {u"C:\\\\a.mp3", u"C:\\\\b.mp3"}, {u"a", u"b"}},
      {".Mp3 listed by the pattern but refused", "C:\\Music\0x.Mp3\0y.mp3"sv,
       {u"C:\\Music\\y.mp3"}, {u"y"}},
      {"code page 932 names", "C:\\\x89\xb9\x8a\x79\0\x95\x5c\x8e\xa6.mp3"sv,
       {u"C:\\音楽\\表示.mp3"}, {u"表示"}},
  };
  for (const auto& c : cases) {
    FileDialogRecorder::Reset();
    if (c.reply) recorder().reply = std::string(*c.reply);
    test::ListBoxes lists;
    AddTracks(lists.parent(), lists.playlist, dialog_);
    EXPECT_EQ(lists.Paths(), c.paths) << c.label;
    EXPECT_EQ(lists.Names(), c.names) << c.label;
  }
}

TEST_F(cDialogTest, ABigSelectionFitsTheBuffer) {
  // 3,000 names of 40 bytes: thirty times what a 4,096-byte buffer holds.
  std::string reply = "C:\\Music";
  Items expected;
  for (int i = 0; i < 3000; ++i) {
    std::string name = "a long file name of some album track " + std::to_string(1000 + i);
    // Adds 46 bytes a turn: the NUL, 37 of text, four digits and the extension. Counting from 1000
    // keeps the digits at four.
    reply += '\0' + name + ".mp3";
    expected.push_back(u"C:\\Music\\" + FromAnsi(name) + u".mp3");
  }
  recorder().reply = reply;
  AddTracks(lists_.parent(), lists_.playlist, dialog_);
  EXPECT_EQ(lists_.Paths(), expected);
}

TEST_F(cDialogTest, SingleSelectionRecordAndResult) {
  recorder().reply = "C:\\Music\\one.mp3";
  // The filter argument does not reach the record, which still carries the mp3 filter. Without
  // OFN_ALLOWMULTISELECT both buffers are 260 long.
  const std::u16string result =
      dialog_.OpenFileDialog(kForegroundOwner, OFN_FILEMUSTEXIST, u"ignored|*.*", 2,
                             std::u16string(u"選択"), u"C:\\start.mp3");
  EXPECT_EQ(result, u"C:\\Music\\one.mp3");
  const OPENFILENAMEA& r = recorder().record;
  EXPECT_EQ(r.hwndOwner, GetForegroundWindow());
  EXPECT_EQ(recorder().filter, "mp3\x83\x74\x83\x40\x83\x43\x83\x8b (*.mp3)\0*.mp3\0\0"sv);
  EXPECT_EQ(r.nFilterIndex, 2u);
  EXPECT_EQ(r.nMaxFile, 260u);
  EXPECT_EQ(r.nMaxFileTitle, 260u);
  EXPECT_EQ(recorder().initial_file, "C:\\start.mp3");
  EXPECT_EQ(recorder().title, std::optional<std::string>("\x91\x49\x91\xf0"));
}

TEST_F(cDialogTest, SaveDialogUsesItsFilterAndRemembersTheIndex) {
  EXPECT_EQ(dialog_.LastFilterIndex(), 0);
  EXPECT_EQ(dialog_.SaveFileDialog(nullptr, 6, u"a|*.a|b:*.b", 1, std::nullopt, u""), u"");
  EXPECT_EQ(dialog_.LastFilterIndex(), 0);  // a cancel leaves it
  EXPECT_EQ(recorder().filter, "a\0*.a\0b\0*.b\0\0"sv);
  EXPECT_EQ(recorder().record.nMaxFile, 256u);
  EXPECT_EQ(recorder().record.nMaxFileTitle, 256u);
  EXPECT_EQ(recorder().record.Flags, 6u);

  recorder().reply = "C:\\out.b";
  // Plays a user who switches to the second filter: the dialog overwrites the 1 passed in, and
  // LastFilterIndex reports the new value.
  recorder().reply_filter_index = 2;
  EXPECT_EQ(dialog_.SaveFileDialog(nullptr, 6, u"a|*.a|b:*.b", 1, std::nullopt, u"x"), u"C:\\out.b");
  EXPECT_EQ(recorder().initial_file, "x");
  EXPECT_EQ(dialog_.LastFilterIndex(), 2);
}

}  // namespace
}  // namespace sorane
