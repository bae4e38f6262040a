#include "ui/playlist/file_dialog_win32.h"

#include <cderr.h>
#include <gtest/gtest.h>

#include <string_view>

#include "ui/playlist/add_tracks_win32.h"
#include "tests/ui_playlist/file_dialog_recorder_win32.h"
#include "tests/playlist/win32_fixtures.h"

namespace sorane {
namespace {

using namespace std::string_view_literals;
using Items = std::vector<std::u16string>;
using test::FileDialogRecorder;

class FileDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { FileDialogRecorder::Reset(); }
  FileDialogRecorder& recorder() { return FileDialogRecorder::Get(); }

  FileDialog dialog_{&FileDialogRecorder::Dialog, &FileDialogRecorder::Dialog};
  test::ListBoxes lists_;
};

TEST_F(FileDialogTest, AddTracksAsksForTheMp3FilterWithMultipleSelection) {
  AddTracks(lists_.parent(), lists_.playlist, dialog_);
  ASSERT_EQ(recorder().calls, 1);
  const OPENFILENAMEW& r = recorder().record;
  EXPECT_EQ(r.lStructSize, 76u);
  EXPECT_EQ(r.hwndOwner, lists_.parent());
  EXPECT_EQ(r.hInstance, GetModuleHandleW(nullptr));
  // The description, its pattern, the closing NUL.
  EXPECT_EQ(recorder().filter, u"mp3ファイル (*.mp3)\0*.mp3\0\0"sv);
  EXPECT_EQ(r.nFilterIndex, 1u);
  // Explorer style, file must exist, multiple selection, no read-only box; no hook flag, as
  // no hook procedure is given.
  EXPECT_EQ(r.Flags, 0x81204u);
  EXPECT_EQ(r.nMaxFile, FileDialog::kMultipleSelectionBuffer);
  EXPECT_GT(r.nMaxFile, 4096u);
  EXPECT_EQ(recorder().initial_file, u"");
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

TEST_F(FileDialogTest, AddTracksAppendsWhatWasChosen) {
  struct Case {
    const char* label;
    std::optional<std::u16string_view> reply;
    Items paths;
    Items names;
  };
  const Case cases[] = {
      {"cancel", std::nullopt, {}, {}},
      {"one file", u"C:\\Music\\Intro.mp3"sv, {u"C:\\Music\\Intro.mp3"}, {u"Intro"}},
      {"several in the dialog's order",
       u"C:\\Music\0b.mp3\0a.mp3\0c.mp3"sv,
       {u"C:\\Music\\b.mp3", u"C:\\Music\\a.mp3", u"C:\\Music\\c.mp3"},
       {u"b", u"a", u"c"}},
      {"root folder", u"C:\\\0a.mp3\0b.mp3"sv, {u"C:\\\\a.mp3", u"C:\\\\b.mp3"}, {u"a", u"b"}},
      {".Mp3 listed by the pattern but refused",
       u"C:\\Music\0x.Mp3\0y.mp3"sv,
       {u"C:\\Music\\y.mp3"},
       {u"y"}},
      {"code page 932 names", u"C:\\音楽\0表示.mp3"sv, {u"C:\\音楽\\表示.mp3"}, {u"表示"}},
  };
  for (const auto& c : cases) {
    FileDialogRecorder::Reset();
    if (c.reply) recorder().reply = std::u16string(*c.reply);
    test::ListBoxes lists;
    AddTracks(lists.parent(), lists.playlist, dialog_);
    EXPECT_EQ(lists.Paths(), c.paths) << c.label;
    EXPECT_EQ(lists.Names(), c.names) << c.label;
  }
}

TEST_F(FileDialogTest, ABigSelectionFitsTheBuffer) {
  // 3,000 names of 40 bytes: thirty times what a 4,096-byte buffer holds.
  std::u16string reply = u"C:\\Music";
  Items expected;
  for (int i = 0; i < 3000; ++i) {
    std::u16string name = u"a long file name of some album track ";
    for (char digit : std::to_string(1000 + i)) name += static_cast<char16_t>(digit);
    reply += u'\0' + name + u".mp3";
    expected.push_back(u"C:\\Music\\" + name + u".mp3");
  }
  recorder().reply = reply;
  AddTracks(lists_.parent(), lists_.playlist, dialog_);
  EXPECT_EQ(lists_.Paths(), expected);
}

TEST_F(FileDialogTest, SingleSelectionRecordAndResult) {
  recorder().reply = u"C:\\Music\\one.mp3";
  const std::u16string result =
      dialog_.ChooseFileToOpen(kForegroundOwner, OFN_FILEMUSTEXIST, u"ignored|*.*", 2,
                               std::u16string(u"選択"), u"C:\\start.mp3");
  EXPECT_EQ(result, u"C:\\Music\\one.mp3");
  const OPENFILENAMEW& r = recorder().record;
  EXPECT_EQ(r.hwndOwner, GetForegroundWindow());
  EXPECT_EQ(recorder().filter, u"mp3ファイル (*.mp3)\0*.mp3\0\0"sv);
  EXPECT_EQ(r.nFilterIndex, 2u);
  EXPECT_EQ(r.nMaxFile, 260u);
  EXPECT_EQ(r.nMaxFileTitle, 260u);
  EXPECT_EQ(recorder().initial_file, u"C:\\start.mp3");
  EXPECT_EQ(recorder().title, std::optional<std::u16string>(u"選択"));
}

TEST_F(FileDialogTest, SaveDialogUsesItsFilterAndRemembersTheIndex) {
  EXPECT_EQ(dialog_.LastFilterIndex(), 0);
  EXPECT_EQ(dialog_.ChooseFileToSave(nullptr, 6, u"a|*.a|b:*.b", 1, std::nullopt, u""), u"");
  EXPECT_EQ(dialog_.LastFilterIndex(), 0);  // a cancel leaves it
  EXPECT_EQ(recorder().filter, u"a\0*.a\0b\0*.b\0\0"sv);
  EXPECT_EQ(recorder().record.nMaxFile, 256u);
  EXPECT_EQ(recorder().record.nMaxFileTitle, 256u);
  EXPECT_EQ(recorder().record.Flags, 6u);

  recorder().reply = u"C:\\out.b";
  recorder().reply_filter_index = 2;
  EXPECT_EQ(dialog_.ChooseFileToSave(nullptr, 6, u"a|*.a|b:*.b", 1, std::nullopt, u"x"),
            u"C:\\out.b");
  EXPECT_EQ(recorder().initial_file, u"x");
  EXPECT_EQ(dialog_.LastFilterIndex(), 2);
}

// The dialogs' library is bound when a dialog first opens, not when the program starts, and
// what then answers is the system's dialog itself: it refuses a record of no size with its
// own error code. (This binary links nothing of that library, as the player does not.)
TEST(DialogLibraryTest, IsLoadedOnlyWhenADialogFirstOpens) {
  ASSERT_EQ(GetModuleHandleW(L"comdlg32.dll"), nullptr);
  OPENFILENAMEW record{};
  record.lStructSize = 0;
  EXPECT_FALSE(ShowSaveFileDialog(&record));
  const HMODULE library = GetModuleHandleW(L"comdlg32.dll");
  ASSERT_NE(library, nullptr);
  using ErrorFunction = DWORD(WINAPI*)();
  const auto last_error = reinterpret_cast<ErrorFunction>(
      reinterpret_cast<void*>(GetProcAddress(library, "CommDlgExtendedError")));
  ASSERT_NE(last_error, nullptr);
  EXPECT_EQ(last_error(), static_cast<DWORD>(CDERR_STRUCTSIZE));
  EXPECT_FALSE(ShowOpenFileDialog(&record));
  EXPECT_EQ(last_error(), static_cast<DWORD>(CDERR_STRUCTSIZE));
}

}  // namespace
}  // namespace sorane
