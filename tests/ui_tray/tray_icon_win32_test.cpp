#include "ui/tray/tray_icon_win32.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/ansi_win32.h"
#include "tests/ui_tray/recording_events.h"
#include "ui/tray/tray_message_hook_win32.h"

namespace sorane {
namespace {

using ::testing::ElementsAre;
using testing::RecordingEvents;

// Equals 1025, the callback number that the shell record is expected to carry.
constexpr UINT kCallback = WM_USER + 1;
constexpr UINT kPrivate = WM_USER + 5;  // answered with 42 by the window's own procedure

struct Seen {
  UINT msg;
  LPARAM lParam;
};
std::vector<Seen> g_seen;  // messages from WM_USER up that reached a window's own procedure

// Windows gives the same number for the same string throughout a session, so this matches what the
// shell broadcasts when it creates the taskbar.
UINT TaskbarCreated() { return RegisterWindowMessageA("TaskbarCreated"); }

// Leaves out the ordinary system messages a window receives. Registered messages start at 0xC000,
// so TaskbarCreated passes this test too.
bool Interesting(UINT msg) { return msg >= WM_USER; }

LRESULT CALLBACK OwnProcA(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (Interesting(msg)) g_seen.push_back({msg, l});
  if (msg == kPrivate) return 42;
  return DefWindowProcA(h, msg, w, l);
}

LRESULT CALLBACK OwnProcW(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (Interesting(msg)) g_seen.push_back({msg, l});
  if (msg == kPrivate) return 42;
  return DefWindowProcW(h, msg, w, l);
}

// A hidden top-level window of a class of its own, ANSI or Unicode.
class TestWindow {
 public:
  explicit TestWindow(bool unicode = false) : unicode_(unicode) {
    if (unicode) {
      WNDCLASSW wc{};
      wc.lpfnWndProc = OwnProcW;
      wc.hInstance = GetModuleHandleW(nullptr);
      wc.lpszClassName = L"SoraneTrayTestW";
      // The class stays registered after its first window, so a later call fails and CreateWindowW
      // uses the existing class.
      RegisterClassW(&wc);
      hwnd_ = CreateWindowW(L"SoraneTrayTestW", L"t", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                            wc.hInstance, nullptr);
    } else {
      WNDCLASSA wc{};
      wc.lpfnWndProc = OwnProcA;
      wc.hInstance = GetModuleHandleA(nullptr);
      wc.lpszClassName = "SoraneTrayTestA";
      RegisterClassA(&wc);
      hwnd_ = CreateWindowA("SoraneTrayTestA", "t", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                            wc.hInstance, nullptr);
    }
    // Creation is over at this point, so a test starts with an empty record.
    g_seen.clear();
  }
  ~TestWindow() { DestroyWindow(hwnd_); }
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  HWND get() const { return hwnd_; }
  // The A or W form must match the window's kind: on a mismatch Windows may return a special
  // handle instead of the address, and comparing it with OwnProcedure would fail.
  LONG Procedure() const {
    return unicode_ ? GetWindowLongW(hwnd_, GWL_WNDPROC) : GetWindowLongA(hwnd_, GWL_WNDPROC);
  }
  LONG OwnProcedure() const {
    return unicode_ ? reinterpret_cast<LONG>(&OwnProcW) : reinterpret_cast<LONG>(&OwnProcA);
  }

 private:
  bool unicode_;
  HWND hwnd_ = nullptr;
};

struct Notification {
  DWORD message;
  NotifyIconDataV1 data;
};
std::vector<Notification> g_shell;

BOOL WINAPI RecordShell(DWORD message, PNOTIFYICONDATAA data) {
  Notification n{message, {}};
  // Copies the record's bytes, because the icon may change its own record after this call returns.
  std::memcpy(&n.data, data, sizeof n.data);
  g_shell.push_back(n);
  return TRUE;
}

LONG Hooked() { return reinterpret_cast<LONG>(&TrayHookProc); }

HICON AppIcon() { return LoadIcon(nullptr, IDI_APPLICATION); }

// Takes the whole 64-byte field, so the NUL and the padding after it are compared as well.
std::string TipBytes(const NotifyIconDataV1& data) {
  return std::string(data.szTip, sizeof data.szTip);
}

// Members are destroyed in reverse order, so the icon goes first, while its window and event
// receiver still exist. Holding it by pointer lets a test end it earlier.
struct Fixture {
  Fixture() { g_shell.clear(); }
  TestWindow window;
  RecordingEvents events;
  std::unique_ptr<TrayIcon> tray = std::make_unique<TrayIcon>(events, &RecordShell);

  void Show() {
    tray->Icon(AppIcon());
    tray->ToolTipText(u"Sorane");
    // A failed ASSERT leaves only Show, not the test that called it.
    ASSERT_TRUE(tray->AddIcon(window.get()));
    // Forgets the NIM_ADD just made, so tests count only what happens after the icon is shown.
    g_shell.clear();
    g_seen.clear();
  }
  // Imitates the shell's callback: the icon's id in wParam and the mouse message in lParam.
  // SendMessage returns after handling, so the events can be checked at once.
  LRESULT Mouse(LPARAM message) {
    return SendMessageA(window.get(), kCallback, tray->NotifyData().uID, message);
  }
};

// Without a picture the call must fail before it has any effect: no request to the shell, no
// stored window and no hook.
TEST(TrayIconTest, AddIconNeedsAPicture) {
  Fixture f;
  f.tray->ToolTipText(u"Sorane");
  EXPECT_FALSE(f.tray->AddIcon(f.window.get()));
  EXPECT_FALSE(f.tray->Visible());
  EXPECT_EQ(f.tray->hWnd(), nullptr);
  EXPECT_TRUE(g_shell.empty());
  EXPECT_EQ(f.window.Procedure(), f.window.OwnProcedure());
}

TEST(TrayIconTest, AddIconGivesTheShellTheVersion1Record) {
  Fixture f;
  f.tray->Icon(AppIcon());
  f.tray->ToolTipText(u"Sorane");
  EXPECT_TRUE(g_shell.empty()) << "nothing reaches the shell before the icon is shown";
  ASSERT_TRUE(f.tray->AddIcon(f.window.get()));
  ASSERT_EQ(g_shell.size(), 1u);
  EXPECT_EQ(g_shell[0].message, static_cast<DWORD>(NIM_ADD));
  const NotifyIconDataV1& data = g_shell[0].data;
  // Six 4-byte fields make 24 bytes, and the 64-byte tip brings the record to 88.
  EXPECT_EQ(data.cbSize, 88u);
  EXPECT_EQ(data.hWnd, f.window.get());
  // The object's address serves as the id, which keeps two icons on one window apart.
  EXPECT_EQ(data.uID, reinterpret_cast<UINT>(f.tray.get()));
  // NIF_MESSAGE (1), NIF_ICON (2) and NIF_TIP (4) together.
  EXPECT_EQ(data.uFlags, 7u);
  EXPECT_EQ(data.uCallbackMessage, 1025u);
  EXPECT_EQ(data.hIcon, AppIcon());
  // The explicit length 7 keeps the NUL in the string; 57 blanks then fill the field to 64.
  EXPECT_EQ(TipBytes(data), std::string("Sorane\0", 7) + std::string(57, ' '));
  EXPECT_TRUE(f.tray->Visible());
  EXPECT_EQ(f.tray->hWnd(), f.window.get());
  EXPECT_EQ(f.window.Procedure(), Hooked());
}

TEST(TrayIconTest, MouseNotificationsBecomeEventsAndStopThere) {
  Fixture f;
  f.Show();
  for (const LPARAM message :
       {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP, WM_RBUTTONDOWN,
        WM_RBUTTONUP, WM_RBUTTONDBLCLK, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK}) {
    EXPECT_EQ(f.Mouse(message), 0) << message;
  }
  // Eleven messages give ten events: the first left release adds a Click, the release after the
  // double-click does not, and the right and middle double-clicks raise nothing.
  EXPECT_THAT(f.events.log, ElementsAre("MouseMove", "MouseDown(1)", "MouseUp(1)", "Click",
                                        "DblClick", "MouseUp(1)", "MouseDown(2)", "MouseUp(2)",
                                        "MouseDown(4)", "MouseUp(4)"));
  EXPECT_TRUE(g_seen.empty());
}

TEST(TrayIconTest, EverythingElseReachesTheWindowsOwnProcedure) {
  Fixture f;
  f.Show();
  // The 42 shows that the own procedure's result travels back through the hook to the sender.
  EXPECT_EQ(SendMessageA(f.window.get(), kPrivate, 7, 9), 42);
  f.Mouse(WM_MOUSEWHEEL);  // a callback the table does not know
  ASSERT_EQ(g_seen.size(), 2u);
  EXPECT_EQ(g_seen[0].msg, kPrivate);
  EXPECT_EQ(g_seen[1].msg, kCallback);
  EXPECT_EQ(g_seen[1].lParam, WM_MOUSEWHEEL);
  EXPECT_TRUE(f.events.log.empty());
}

TEST(TrayIconTest, TaskbarCreatedAddsTheIconAgainAndGoesNoFurther) {
  Fixture f;
  f.Show();
  EXPECT_EQ(SendMessageA(f.window.get(), TaskbarCreated(), 0, 0), 0);
  ASSERT_EQ(g_shell.size(), 1u);
  EXPECT_EQ(g_shell[0].message, static_cast<DWORD>(NIM_ADD));
  // The icon is added again from the stored record, byte for byte, so picture and tip survive a
  // restart of the taskbar.
  EXPECT_EQ(std::memcmp(&g_shell[0].data, &f.tray->NotifyData(), 88), 0);
  EXPECT_EQ(TipBytes(g_shell[0].data).substr(0, 7), std::string("Sorane\0", 7));
  EXPECT_TRUE(g_seen.empty());
}

// A shell whose notification area is not there yet: it refuses every icon.
BOOL WINAPI RefusingShell(DWORD message, PNOTIFYICONDATAA data) {
  // Records the attempt before refusing it, so a test can still count it.
  RecordShell(message, data);
  return FALSE;
}

TEST(TrayIconTest, AnIconTheShellRefusedIsAddedWhenTheShellAnnouncesItself) {
  g_shell.clear();
  TestWindow window;
  RecordingEvents events;
  TrayIcon tray(events, &RefusingShell);
  tray.Icon(AppIcon());
  EXPECT_FALSE(tray.AddIcon(window.get()));
  // Still counted as shown, and hooked, so that TaskbarCreated reaches it and adds it.
  EXPECT_TRUE(tray.Visible());
  EXPECT_EQ(window.Procedure(), Hooked());
  g_shell.clear();
  // The shell refuses this second attempt as well, yet the message counts as handled.
  EXPECT_EQ(SendMessageA(window.get(), TaskbarCreated(), 0, 0), 0);
  ASSERT_EQ(g_shell.size(), 1u);
  EXPECT_EQ(g_shell[0].message, static_cast<DWORD>(NIM_ADD));
}

TEST(TrayIconTest, ChangesWhileShownReachTheShellAtOnce) {
  Fixture f;
  f.Show();
  const HICON other = LoadIcon(nullptr, IDI_WARNING);
  f.tray->Icon(other);
  f.tray->ToolTipText(u"再生中");
  ASSERT_EQ(g_shell.size(), 2u);
  EXPECT_EQ(g_shell[0].message, static_cast<DWORD>(NIM_MODIFY));
  EXPECT_EQ(g_shell[0].data.hIcon, other);
  EXPECT_EQ(g_shell[1].message, static_cast<DWORD>(NIM_MODIFY));
  const std::string ansi = ToAnsi(u"再生中");
  // The padding is counted in bytes, not characters: on code page 932 these three characters take
  // 6 bytes, which leaves 57 blanks.
  EXPECT_EQ(TipBytes(g_shell[1].data), ansi + '\0' + std::string(63 - ansi.size(), ' '));
  EXPECT_EQ(f.tray->ToolTipText(), u"再生中");
  EXPECT_EQ(f.tray->Icon(), other);
}

TEST(TrayIconTest, ALongTipKeepsRoomForItsNul) {
  Fixture f;
  f.tray->ToolTipText(std::u16string(70, u'x'));
  EXPECT_EQ(f.tray->ToolTipText(), std::u16string(63, u'x'));
  EXPECT_EQ(TipBytes(f.tray->NotifyData()), std::string(63, 'x') + '\0');
}

// With two bytes per character, 31 of them and an "x" fill 63 bytes exactly. A 32nd would need
// byte 64, which belongs to the NUL, so it is dropped whole; 62 bytes, the NUL and one blank
// remain.
TEST(TrayIconTest, ADoubleByteCharacterIsNotSplitAtTheEndOfTheTip) {
  if (GetACP() != 932) GTEST_SKIP() << "needs the Japanese code page";
  Fixture f;
  f.tray->ToolTipText(std::u16string(31, u'あ') + u"x");  // 63 bytes: all of it fits
  EXPECT_EQ(TipBytes(f.tray->NotifyData()), ToAnsi(std::u16string(31, u'あ') + u"x") + '\0');
  f.tray->ToolTipText(std::u16string(32, u'あ'));  // 64 bytes: the last one does not fit
  EXPECT_EQ(TipBytes(f.tray->NotifyData()), ToAnsi(std::u16string(31, u'あ')) + '\0' + ' ');
}

// Showing again needs no second AddIcon: the icon remembers its window while hidden, and the hook
// comes and goes with it.
TEST(TrayIconTest, HidingRemovesIconAndHookShowingBringsThemBack) {
  Fixture f;
  f.Show();
  f.tray->Visible(false);
  ASSERT_EQ(g_shell.size(), 1u);
  EXPECT_EQ(g_shell[0].message, static_cast<DWORD>(NIM_DELETE));
  EXPECT_FALSE(f.tray->Visible());
  EXPECT_EQ(f.window.Procedure(), f.window.OwnProcedure());
  f.tray->Visible(true);
  ASSERT_EQ(g_shell.size(), 2u);
  EXPECT_EQ(g_shell[1].message, static_cast<DWORD>(NIM_ADD));
  EXPECT_EQ(g_shell[1].data.hWnd, f.window.get());
  EXPECT_EQ(f.window.Procedure(), Hooked());
}

TEST(TrayIconTest, ReleaseRemovesTheIconAndRestoresTheProcedure) {
  for (const bool unicode : {false, true}) {
    g_shell.clear();
    TestWindow window(unicode);
    RecordingEvents events;
    auto tray = std::make_unique<TrayIcon>(events, &RecordShell);
    tray->Icon(AppIcon());
    ASSERT_TRUE(tray->AddIcon(window.get()));
    // Read with the A form for both kinds of window, since the hook is installed as an ANSI
    // procedure even on a Unicode window.
    EXPECT_EQ(GetWindowLongA(window.get(), GWL_WNDPROC), Hooked()) << unicode;
    // A copy, because the record goes away with the icon on the next line.
    const NotifyIconDataV1 shown = tray->NotifyData();
    tray.reset();
    ASSERT_EQ(g_shell.size(), 2u) << unicode;
    EXPECT_EQ(g_shell[1].message, static_cast<DWORD>(NIM_DELETE)) << unicode;
    EXPECT_EQ(g_shell[1].data.hWnd, shown.hWnd);
    EXPECT_EQ(g_shell[1].data.uID, shown.uID);
    EXPECT_EQ(window.Procedure(), window.OwnProcedure()) << unicode;
    // Putting the procedure back must also restore the window's kind, or a Unicode window would go
    // on as an ANSI one.
    EXPECT_EQ(IsWindowUnicode(window.get()) != FALSE, unicode);
    EXPECT_EQ(SendMessageA(window.get(), kCallback, 0, WM_LBUTTONDOWN), 0);
    EXPECT_EQ(SendMessageA(window.get(), kPrivate, 0, 0), 42);
    EXPECT_TRUE(events.log.empty()) << unicode;
    ASSERT_EQ(g_seen.size(), 2u) << unicode;
    EXPECT_EQ(g_seen[0].msg, kCallback);
  }
}

TEST(TrayIconTest, TwoIconsOnOneWindowShareTheHookUntilTheLastGoes) {
  Fixture f;
  f.Show();
  RecordingEvents second_events;
  auto second = std::make_unique<TrayIcon>(second_events, &RecordShell);
  second->Icon(AppIcon());
  ASSERT_TRUE(second->AddIcon(f.window.get()));
  EXPECT_NE(second->NotifyData().uID, f.tray->NotifyData().uID);
  EXPECT_EQ(second->PreWndProcAddress(), 0);

  f.tray.reset();  // the one that installed the hook
  EXPECT_EQ(f.window.Procedure(), Hooked());
  EXPECT_EQ(second->PreWndProcAddress(), f.window.OwnProcedure());
  // Sent directly because f.Mouse reads the id from the icon just destroyed. The remaining icon
  // takes the callback although wParam is 0.
  EXPECT_EQ(SendMessageA(f.window.get(), kCallback, 0, WM_RBUTTONDOWN), 0);
  EXPECT_THAT(second_events.log, ElementsAre("MouseDown(2)"));
  EXPECT_EQ(SendMessageA(f.window.get(), kPrivate, 0, 0), 42);

  second.reset();
  EXPECT_EQ(f.window.Procedure(), f.window.OwnProcedure());
}

// Called from the menu's own message loop. The timer would repeat, so it is stopped by the id
// Windows chose for it before the menu is closed.
VOID CALLBACK CloseMenu(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  EndMenu();
}

TEST(TrayIconTest, PopupMenuPostsANullMessageToTheIconsWindowAfterTheMenu) {
  Fixture f;
  f.Show();
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING, 101, "one");
  AppendMenuA(menu, MF_STRING, 102, "two");
  // Must be started before PopupMenu, which does not return until the menu closes; nobody is there
  // to close it by hand.
  SetTimer(nullptr, 0, 200, CloseMenu);
  f.tray->PopupMenu(f.window.get(), menu, 102);
  MSG msg{};
  EXPECT_TRUE(PeekMessageA(&msg, f.window.get(), WM_NULL, WM_NULL, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 0u);
  EXPECT_EQ(msg.lParam, 0);
  // -1 is the answer for a menu without a default item, which is how this menu began.
  EXPECT_EQ(GetMenuDefaultItem(menu, FALSE, 0), static_cast<UINT>(-1)) << "default restored";
  DestroyMenu(menu);
}

// Needs a desktop session with a running taskbar, since the icon is really added. The inner block
// destroys it before the window's procedure is checked.
TEST(TrayIconTest, WorksWithTheRealShell) {
  TestWindow window;
  RecordingEvents events;
  {
    TrayIcon tray(events);
    tray.Icon(AppIcon());
    tray.ToolTipText(u"Sorane");
    EXPECT_TRUE(tray.AddIcon(window.get()));
    EXPECT_EQ(SendMessageA(window.get(), kCallback, 0, WM_LBUTTONDOWN), 0);
  }
  EXPECT_THAT(events.log, ElementsAre("MouseDown(1)"));
  EXPECT_EQ(window.Procedure(), window.OwnProcedure());
}

}  // namespace
}  // namespace sorane
