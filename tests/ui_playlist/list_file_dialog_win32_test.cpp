#include "ui/playlist/list_file_dialog_win32.h"

#include <gtest/gtest.h>

#include <string_view>

#include "tests/ui_playlist/file_dialog_recorder_win32.h"
#include "tests/playlist/win32_fixtures.h"

namespace sorane {
namespace {

using namespace std::string_view_literals;
using Items = std::vector<std::u16string>;
using test::FileDialogRecorder;

constexpr std::u16string_view kFilterText = u"再生リストファイル (*.lst)\0*.lst\0\0"sv;

class CommonDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { FileDialogRecorder::Reset(); }
  FileDialogRecorder& recorder() { return FileDialogRecorder::Get(); }
  std::u16string Track(std::u16string_view name) {
    const std::u16string path = folder_ / name;
    EXPECT_TRUE(test::WriteBytes(path, "x"));
    return path;
  }

  ListFileDialog dialog_{&FileDialogRecorder::Dialog, &FileDialogRecorder::Dialog};
  test::ScratchFolder folder_;
  test::ListBoxes lists_;
};

TEST_F(CommonDialogTest, NoDialogForAnEmptyPlaylist) {
  dialog_.SaveListFileAs(lists_.parent(), lists_.playlist);
  EXPECT_EQ(recorder().calls, 0);
}

TEST_F(CommonDialogTest, SaveThenOpenShareTheFileName) {
  const std::u16string a = Track(u"a.mp3");
  const std::u16string b = Track(u"表示.mp3");
  lists_.playlist.Append(a, u"a");
  lists_.playlist.Append(b, u"表示");
  const std::u16string list = folder_ / u"再生.lst";

  recorder().reply = list;
  dialog_.SaveListFileAs(lists_.parent(), lists_.playlist);
  ASSERT_EQ(recorder().calls, 1);
  EXPECT_EQ(recorder().record.lStructSize, 76u);
  EXPECT_EQ(recorder().record.hwndOwner, lists_.parent());
  EXPECT_EQ(recorder().record.Flags, 6u);  // asks before replacing
  EXPECT_EQ(recorder().filter, kFilterText);
  EXPECT_EQ(recorder().initial_file, u"");
  EXPECT_EQ(recorder().record.lpstrDefExt, nullptr);  // no ".lst" added to a bare name
  EXPECT_EQ(dialog_.FileName(), list);
  EXPECT_EQ(test::ReadBytes(list), ToAnsi(a) + "\r\n" + ToAnsi(b) + "\r\n\r\n");

  // The Open dialog starts from the name chosen in the Save dialog.
  dialog_.OpenListFile(lists_.parent(), lists_.playlist);
  ASSERT_EQ(recorder().calls, 2);
  EXPECT_EQ(recorder().record.Flags, 0x1004u);
  EXPECT_EQ(recorder().filter, kFilterText);
  EXPECT_EQ(recorder().initial_file, list);
  EXPECT_EQ(lists_.Paths(), (Items{a, b, a, b}));  // appended after what was there
  EXPECT_EQ(lists_.Names(), (Items{u"a", u"表示", u"a", u"表示"}));
}

TEST_F(CommonDialogTest, CancelChangesNothing) {
  lists_.playlist.Append(Track(u"a.mp3"), u"a");
  const std::u16string list = folder_ / u"list.lst";
  recorder().reply = list;
  dialog_.SaveListFileAs(lists_.parent(), lists_.playlist);
  const std::string written = test::ReadBytes(list);

  recorder().reply = std::nullopt;
  lists_.playlist.Append(Track(u"b.mp3"), u"b");
  dialog_.SaveListFileAs(lists_.parent(), lists_.playlist);
  dialog_.OpenListFile(lists_.parent(), lists_.playlist);
  EXPECT_EQ(recorder().calls, 3);
  EXPECT_EQ(dialog_.FileName(), list);
  EXPECT_EQ(test::ReadBytes(list), written);
  EXPECT_EQ(lists_.playlist.Count(), 2);
}

TEST_F(CommonDialogTest, AFailedSaveSaysNothingAndKeepsTheOldFile) {
  lists_.playlist.Append(Track(u"a.mp3"), u"a");
  const std::u16string list = folder_ / u"list.lst";
  ASSERT_TRUE(test::WriteBytes(list, "old\r\n\r\n"));
  ASSERT_TRUE(SetFileAttributesW(W(list), FILE_ATTRIBUTE_READONLY));
  recorder().reply = list;
  dialog_.SaveListFileAs(lists_.parent(), lists_.playlist);  // a message box would hang here
  EXPECT_EQ(test::ReadBytes(list), "old\r\n\r\n");
  EXPECT_EQ(dialog_.FileName(), list);
}

}  // namespace
}  // namespace sorane
