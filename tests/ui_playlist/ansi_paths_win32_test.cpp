// Names outside the ANSI code page (code page 932 here): never spelt with a lost character,
// reached by their short names where the file system has them.
#include <gtest/gtest.h>

#include <string_view>

#include "core/ansi_win32.h"
#include "ui/playlist/list_file_dialog_win32.h"
#include "playlist/file_existence_win32.h"
#include "playlist/list_files_win32.h"
#include "tests/ui_playlist/file_dialog_recorder_win32.h"
#include "tests/playlist/win32_fixtures.h"

namespace sorane {
namespace {

using namespace std::string_view_literals;
using Items = std::vector<std::u16string>;
using test::FileDialogRecorder;

TEST(AnsiTextTest, ACharacterTheCodePageLacksIsNeverTakenForAnother) {
  ASSERT_EQ(GetACP(), 932u);
  struct Case {
    std::u16string_view text;
    std::optional<std::string_view> exact;
  };
  const Case cases[] = {
      {u"C:\\音楽\\表示.mp3", "C:\\\x89\xb9\x8a\x79\\\x95\x5c\x8e\xa6.mp3"sv},
      {u"Beyoncé", std::nullopt},  // best fit would give "Beyonce"
      {u"Björk", std::nullopt},
      {u"한국어", std::nullopt},
      {u"🎵", std::nullopt},
      {u"\xD800", std::nullopt},  // a lone surrogate
      {u"", ""sv},
  };
  for (const auto& c : cases) {
    const auto label = ::testing::PrintToString(test::Wide(std::u16string(c.text)));
    EXPECT_EQ(ToAnsiExact(c.text), c.exact) << label;
    if (!c.exact) {
      EXPECT_NE(ToAnsi(c.text).find('?'), std::string::npos) << label;
    }
  }
  EXPECT_EQ(ToAnsi(u"Beyoncé"), "Beyonc?");
}

class AnsiPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CreateDirectoryW(W(folder_ / u"Björk"), nullptr));
    for (const auto* name : {u"06 한국어 노래.mp3", u"Beyoncé - Halo.mp3", u"🎵 emoji.mp3",
                             u"Björk\\Jóga.mp3", u"Björk\\Hyperballad.mp3", u"表示.mp3"}) {
      ASSERT_TRUE(test::WriteBytes(folder_ / name, test::Wide(name).size() % 2 ? "odd" : "even!"));
    }
    // What "06 한국어 노래.mp3" turns into with "?" for each lost character.
    ASSERT_TRUE(test::WriteBytes(folder_ / u"06 abc de.mp3", "decoy"));
  }

  test::ScratchFolder folder_;
};

TEST_F(AnsiPathTest, AKeptNameOpensTheSameFileThroughTheAnsiCalls) {
  for (const auto* name : {u"06 한국어 노래.mp3", u"Beyoncé - Halo.mp3", u"🎵 emoji.mp3",
                           u"Björk\\Jóga.mp3", u"Björk\\Hyperballad.mp3", u"表示.mp3"}) {
    const std::u16string path = folder_ / name;
    const auto label = ::testing::PrintToString(test::Wide(path));
    const std::optional<std::u16string> kept = AnsiReachablePath(path);
    ASSERT_TRUE(kept) << label;
    const std::optional<std::string> ansi = ToAnsiExact(*kept);
    ASSERT_TRUE(ansi) << label;
    EXPECT_EQ(TestFileExists(*kept), Existence::kExists) << label;
    HANDLE file = CreateFileA(ansi->c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << label;
    char bytes[16] = {};
    DWORD got = 0;
    ReadFile(file, bytes, sizeof bytes, &got, nullptr);
    CloseHandle(file);
    EXPECT_EQ(std::string_view(bytes, got), test::ReadBytes(path)) << label;
  }
  // A name the code page can spell stays as it is.
  EXPECT_EQ(AnsiReachablePath(folder_ / u"表示.mp3"), folder_ / u"表示.mp3");
  EXPECT_EQ(AnsiReachablePath(folder_ / u"Björk\\gone.mp3"), std::nullopt);
}

TEST_F(AnsiPathTest, ANameWithLostCharactersNamesNoFile) {
  // Spelt with "?", the directory search would find the decoy.
  EXPECT_EQ(TestFileExists(folder_ / u"06 한국어 노래.mp3"), Existence::kMissing);
  EXPECT_EQ(TestFileExists(folder_ / u"06 ??? ??.mp3"), Existence::kExists);
}

TEST_F(AnsiPathTest, ListFilesInFoldersTheCodePageCannotSpell) {
  FileDialogRecorder::Reset();
  ListFileDialog dialog{&FileDialogRecorder::Dialog, &FileDialogRecorder::Dialog};
  test::ListBoxes lists;
  const std::u16string track = *AnsiReachablePath(folder_ / u"Björk\\Jóga.mp3");
  lists.playlist.Append(track, u"x");

  // A new file in such a folder is written under the folder's short name.
  const std::u16string list = folder_ / u"Björk\\list.lst";
  FileDialogRecorder::Get().reply = list;
  dialog.SaveListFileAs(lists.parent(), lists.playlist);
  EXPECT_EQ(test::ReadBytes(list), *ToAnsiExact(track) + "\r\n\r\n");
  EXPECT_EQ(dialog.FileName(), list);  // offered again as the user chose it

  dialog.OpenListFile(lists.parent(), lists.playlist);
  EXPECT_EQ(lists.Paths(), (Items{track, track}));

  // A new file whose own name cannot be spelt is not written at all, not as "?".
  FileDialogRecorder::Get().reply = folder_ / u"한국어.lst";
  dialog.SaveListFileAs(lists.parent(), lists.playlist);
  EXPECT_EQ(test::ReadBytes(folder_ / u"한국어.lst"), "<missing>");
  EXPECT_EQ(test::ReadBytes(folder_ / u"???.lst"), "<missing>");
}

TEST(ListWriteTest, AStaleTemporaryFileIsTakenOver) {
  test::ScratchFolder folder;
  test::ListBoxes lists;
  lists.playlist.Append(u"C:\\M\\a.mp3", u"a");
  const std::u16string list = folder / u"Sorane.lst";
  // What a run killed between writing and moving leaves behind.
  ASSERT_TRUE(test::WriteBytes(list + u".tmp", "half a list"));
  ASSERT_TRUE(WriteListFile(list, lists.playlist));
  EXPECT_EQ(test::ReadBytes(list), "C:\\M\\a.mp3\r\n\r\n");
  EXPECT_EQ(folder.Names(), (Items{u"Sorane.lst"}));
}

}  // namespace
}  // namespace sorane
