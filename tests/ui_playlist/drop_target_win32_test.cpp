#include "ui/playlist/drop_target_win32.h"

#include <gtest/gtest.h>

#include "tests/ui_playlist/drop_data_win32.h"
#include "tests/playlist/win32_fixtures.h"

namespace sorane {
namespace {

using Items = std::vector<std::u16string>;

const Items kDropped = {u"C:\\Music\\a.mp3", u"C:\\Music\\notes.txt", u"C:\\Music\\B.MP3",
                        u"C:\\Albums.mp3", u"C:\\Music\\a.mp3"};
const Items kTaken = {u"C:\\Music\\a.mp3", u"C:\\Music\\B.MP3", u"C:\\Albums.mp3",
                      u"C:\\Music\\a.mp3"};
const Items kNames = {u"a", u"B", u"Albums", u"a"};

class DropTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr))); }
  void TearDown() override { OleUninitialize(); }

  test::ListBoxes lists_;
};

TEST_F(DropTest, DroppedPathsInBothForms) {
  HGLOBAL wide = test::MakeHdrop({u"C:\\音楽\\表示.mp3", u"D:\\x"});
  EXPECT_EQ(DroppedPaths(static_cast<HDROP>(wide)), (Items{u"C:\\音楽\\表示.mp3", u"D:\\x"}));
  GlobalFree(wide);
  HGLOBAL ansi = test::MakeAnsiHdrop({"C:\\\x89\xb9\x8a\x79\\\x95\x5c\x8e\xa6.mp3"});
  EXPECT_EQ(DroppedPaths(static_cast<HDROP>(ansi)), (Items{u"C:\\音楽\\表示.mp3"}));
  GlobalFree(ansi);
  HGLOBAL empty = test::MakeHdrop({});
  EXPECT_EQ(DroppedPaths(static_cast<HDROP>(empty)), Items{});
  GlobalFree(empty);
  EXPECT_EQ(DroppedPaths(nullptr), Items{});
}

TEST_F(DropTest, TheTargetTakesTracksInDropOrderAndAnswersWithACopy) {
  lists_.playlist.Append(u"C:\\Music\\old.mp3", u"old");
  auto* target = new FileDropTarget(lists_.playlist);
  test::DropDataObject files(&kDropped);
  DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
  EXPECT_EQ(target->DragEnter(&files, MK_LBUTTON, {10, 10}, &effect), S_OK);
  EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_COPY));
  effect = DROPEFFECT_MOVE | DROPEFFECT_LINK;
  EXPECT_EQ(target->DragOver(MK_LBUTTON, {12, 12}, &effect), S_OK);
  EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_LINK));  // never a move
  effect = DROPEFFECT_MOVE;
  EXPECT_EQ(target->DragOver(MK_LBUTTON, {12, 12}, &effect), S_OK);
  EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_NONE));
  effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
  EXPECT_EQ(target->Drop(&files, 0, {12, 12}, &effect), S_OK);
  EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_COPY));
  Items paths = {u"C:\\Music\\old.mp3"};
  paths.insert(paths.end(), kTaken.begin(), kTaken.end());
  EXPECT_EQ(lists_.Paths(), paths);
  Items names = {u"old"};
  names.insert(names.end(), kNames.begin(), kNames.end());
  EXPECT_EQ(lists_.Names(), names);
  target->Release();
}

TEST_F(DropTest, DataWithoutFilesIsRefused) {
  auto* target = new FileDropTarget(lists_.playlist);
  test::DropDataObject text(nullptr);
  DWORD effect = DROPEFFECT_COPY;
  target->DragEnter(&text, MK_LBUTTON, {0, 0}, &effect);
  EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_NONE));
  effect = DROPEFFECT_COPY;
  target->DragOver(MK_LBUTTON, {0, 0}, &effect);
  EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_NONE));
  target->DragLeave();
  effect = DROPEFFECT_COPY;
  EXPECT_EQ(target->Drop(&text, 0, {0, 0}, &effect), S_OK);
  EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_NONE));
  EXPECT_EQ(lists_.playlist.Count(), 0);
  target->Release();
}

TEST_F(DropTest, RegistrationTakesBothKindsOfDrop) {
  {
    FileDropRegistration registration(lists_.visible(), lists_.playlist);
    ASSERT_TRUE(registration.registered());
    // OLE knows the list box as a drop target now.
    auto* other = new FileDropTarget(lists_.playlist);
    EXPECT_EQ(RegisterDragDrop(lists_.visible(), other), DRAGDROP_E_ALREADYREGISTERED);
    EXPECT_TRUE(GetWindowLongW(lists_.visible(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    // A program that posts WM_DROPFILES; the list box frees the block.
    SendMessageW(lists_.visible(), WM_DROPFILES,
                 reinterpret_cast<WPARAM>(test::MakeHdrop(kDropped)), 0);
    EXPECT_EQ(lists_.Paths(), kTaken);

    FileDropRegistration moved = std::move(registration);
    EXPECT_FALSE(registration.registered());
    EXPECT_TRUE(moved.registered());
    other->Release();
  }
  // Undone with the owner.
  auto* again = new FileDropTarget(lists_.playlist);
  EXPECT_EQ(RegisterDragDrop(lists_.visible(), again), S_OK);
  EXPECT_FALSE(GetWindowLongW(lists_.visible(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
  RevokeDragDrop(lists_.visible());
  again->Release();
  const auto count = lists_.playlist.Count();
  SendMessageW(lists_.visible(), WM_DROPFILES, reinterpret_cast<WPARAM>(test::MakeHdrop(kDropped)),
               0);
  EXPECT_EQ(lists_.playlist.Count(), count);  // nobody listens any more
}

}  // namespace
}  // namespace sorane
