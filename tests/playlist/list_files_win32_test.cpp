/*
 * Tests writing, loading and saving list files on a real disk, in the ANSI code page and with real
 * list boxes. WriteListFile returns whether it worked, while SaveListFile passes a failure to a
 * callback or, without one, shows a message box. The folder's contents are compared as well as the
 * bytes, so a leftover temporary file would show. The last test lets the box appear and closes it
 * from a timer.
 */
#include "playlist/list_files_win32.h"

#include <gtest/gtest.h>

#include "playlist/file_existence_win32.h"
#include "tests/playlist/win32_fixtures.h"

namespace sorane {
namespace {

using Items = std::vector<std::u16string>;

class ListFilesTest : public ::testing::Test {
 protected:
  // The expected bytes below hold for this code page only; a fatal failure here keeps the test
  // body from running.
  void SetUp() override {
    // The player is made for code page 932; the test environment runs Wine in Japanese.
    ASSERT_EQ(GetACP(), 932u);
  }
  std::u16string Track(std::u16string_view name) {
    const std::u16string path = folder_ / name;
    EXPECT_TRUE(test::WriteBytes(path, "x"));
    return path;
  }

  test::ScratchFolder folder_;
  test::ListBoxes lists_;
};

TEST_F(ListFilesTest, WritesTheCodePageBytes) {
  lists_.playlist.Append(u"C:\\音楽\\表示.mp3", u"表示");
  lists_.playlist.Append(u"D:\\ソフト.MP3", u"ソフト");
  const std::u16string list = folder_ / u"list.lst";
  ASSERT_TRUE(WriteListFile(list, lists_.playlist));
  // Spelt out instead of passed through ToAnsi, so that a wrong conversion cannot cancel itself
  // out. The paths need not exist, since writing does not test them.
  EXPECT_EQ(test::ReadBytes(list),
            "C:\\\x89\xb9\x8a\x79\\\x95\x5c\x8e\xa6.mp3\r\n"
            "D:\\\x83\x5c\x83\x74\x83\x67.MP3\r\n"
            "\r\n");
  EXPECT_EQ(folder_.Names(), (Items{u"list.lst"}));  // no temporary file left behind
}

TEST_F(ListFilesTest, ReadsJapanesePathsBack) {
  // 表 and ソ end in the byte of "\", which must not split their names.
  const Items tracks = {Track(u"表示.mp3"), Track(u"ソフト.MP3"), Track(u"曲 (1).mp3")};
  for (const auto& t : tracks) lists_.playlist.Append(t, u"n");
  const std::u16string list = folder_ / u"保存.lst";
  ASSERT_TRUE(WriteListFile(list, lists_.playlist));

  test::ListBoxes again;
  LoadListFile(list, again.playlist);
  EXPECT_EQ(again.Paths(), tracks);
  // The folder has to be cut off after decoding: 表示 is 95 5C 8E A6, and a search for the last "\"
  // byte would leave only 示.
  EXPECT_EQ(again.Names(), (Items{u"表示", u"ソフト", u"曲 (1)"}));
}

TEST_F(ListFilesTest, ReadingSkipsWhatIsGoneAndStopsAtTheEmptyLine) {
  const std::u16string a = Track(u"a.mp3");
  const std::u16string b = Track(u"b.mp3");
  const std::u16string hidden = Track(u"hidden.mp3");
  ASSERT_TRUE(SetFileAttributesW(W(hidden), FILE_ATTRIBUTE_HIDDEN));
  const std::u16string after = Track(u"after.mp3");
  const std::string folder = ToAnsi(folder_.path());
  lists_.playlist.Append(u"C:\\before.mp3", u"before");
  const std::u16string list = folder_ / u"list.lst";
  ASSERT_TRUE(test::WriteBytes(list, folder + "\\a.mp3\r\n" + folder + "\\deleted.mp3\r\n" +
                                         folder + "\\hidden.mp3\r\n" + folder + "\\b.mp3\r\n\r\n" +
                                         folder + "\\after.mp3\r\n"));
  // a.mp3 is added, deleted.mp3 is missing, hidden.mp3 is passed over for its attribute, b.mp3 is
  // added and the empty line ends the reading. after.mp3 does exist, so only that line keeps it
  // out.
  LoadListFile(list, lists_.playlist);
  EXPECT_EQ(lists_.Paths(), (Items{u"C:\\before.mp3", a, b}));
  EXPECT_EQ(lists_.Names(), (Items{u"before", u"a", u"b"}));
}

TEST_F(ListFilesTest, AMissingListFileAddsNothing) {
  LoadListFile(folder_ / u"none.lst", lists_.playlist);
  LoadListFile(folder_ / u"no-folder\\none.lst", lists_.playlist);
  EXPECT_EQ(lists_.playlist.Count(), 0);
}

TEST_F(ListFilesTest, ReplacesAnOldFileWhole) {
  const std::u16string list = folder_ / u"list.lst";
  ASSERT_TRUE(test::WriteBytes(list, std::string(10000, 'x')));
  ASSERT_TRUE(WriteListFile(list, lists_.playlist));
  // Writing over the old bytes without cutting the file would leave 9,998 of them behind the line
  // end.
  EXPECT_EQ(test::ReadBytes(list), "\r\n");  // an empty playlist is one line end
  EXPECT_EQ(folder_.Names(), (Items{u"list.lst"}));
}

TEST_F(ListFilesTest, AFailedSaveKeepsTheOldFileAndReportsOnce) {
  lists_.playlist.Append(u"C:\\M\\a.mp3", u"a");
  const std::u16string read_only = folder_ / u"read-only.lst";
  ASSERT_TRUE(test::WriteBytes(read_only, "C:\\old.mp3\r\n\r\n"));
  ASSERT_TRUE(SetFileAttributesW(W(read_only), FILE_ATTRIBUTE_READONLY));
  struct Case {
    const char* label;
    std::u16string path;
  };
  const Case cases[] = {
      {"read-only file", read_only},
      {"folder that does not exist", folder_ / u"no-folder\\list.lst"},
      {"a folder in its place", folder_.path()},
  };
  for (const auto& c : cases) {
    int reports = 0;
    // The callback takes the place of the message box, which would wait for a click.
    SaveListFile(c.path, lists_.playlist, [&] { ++reports; });
    EXPECT_EQ(reports, 1) << c.label;
  }
  EXPECT_EQ(test::ReadBytes(read_only), "C:\\old.mp3\r\n\r\n");
  EXPECT_EQ(folder_.Names(), (Items{u"read-only.lst"}));
}

TEST_F(ListFilesTest, ASuccessfulSaveReportsNothing) {
  lists_.playlist.Append(u"C:\\M\\a.mp3", u"a");
  int reports = 0;
  SaveListFile(folder_ / u"list.lst", lists_.playlist, [&] { ++reports; });
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(test::ReadBytes(folder_ / u"list.lst"), "C:\\M\\a.mp3\r\n\r\n");
}

// The box itself: found from inside its own modal loop, checked and closed with OK.
struct SeenBox {
  int count = 0;
  std::wstring caption;
  std::wstring text;
  bool ok_only = false;
};
// A timer procedure is handed no data of the caller's, so what it finds is passed to the test
// through this global.
SeenBox g_seen;

// Returning TRUE goes on to the next window and FALSE ends the search, so one pass handles at most
// one box. "#32770" is the window class of dialogs, message boxes included.
BOOL CALLBACK CloseSoraneBox(HWND window, LPARAM) {
  wchar_t class_name[16];
  GetClassNameW(window, class_name, 16);
  if (std::wstring(class_name) != L"#32770" || !IsWindowVisible(window)) return TRUE;
  wchar_t caption[64] = {};
  GetWindowTextW(window, caption, 64);
  wchar_t text[64] = {};
  GetDlgItemTextW(window, 0xFFFF, text, 64);  // the static control of a message box
  ++g_seen.count;
  const auto shown = [&](int id) {
    HWND button = GetDlgItem(window, id);
    return button && IsWindowVisible(button);
  };
  g_seen.ok_only = shown(IDOK) && !shown(IDCANCEL) && !shown(IDNO);
  g_seen.caption = caption;
  g_seen.text = text;
  // Posted, not sent, so that the box closes from its own message loop after this callback has
  // returned.
  PostMessageW(window, WM_COMMAND, IDOK, 0);
  return FALSE;
}

// Runs on the thread that shows the box, because the box's modal loop dispatches the timer
// message; the current thread's windows therefore include it.
void CALLBACK LookForBox(HWND, UINT, UINT_PTR, DWORD) {
  EnumThreadWindows(GetCurrentThreadId(), &CloseSoraneBox, 0);
}

TEST_F(ListFilesTest, TheFailureMessageIsAnEmptyBoxCaptionedSorane) {
  g_seen = {};
  // Must be set before the save, which does not return until the box is closed. The timer repeats,
  // so a tick that comes too early does no harm.
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, &LookForBox);
  SaveListFile(folder_ / u"no-folder\\list.lst", lists_.playlist);
  KillTimer(nullptr, timer);
  EXPECT_EQ(g_seen.count, 1);
  EXPECT_EQ(g_seen.caption, L"Sorane");
  EXPECT_EQ(g_seen.text, L"");
  EXPECT_TRUE(g_seen.ok_only);
}

}  // namespace
}  // namespace sorane
