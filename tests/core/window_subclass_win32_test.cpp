#include "core/window_subclass_win32.h"

#include <gtest/gtest.h>

#include <string>

namespace sorane {
namespace {

// The message the procedures log: the list box's own procedure answers it with its count.
constexpr UINT kAsk = LB_GETCOUNT;

// Each procedure writes its id into the log as kAsk passes, then hands it on.
std::string* g_log = nullptr;

LRESULT CALLBACK Logging(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                         DWORD_PTR data) {
  if (message == kAsk) {
    *g_log += static_cast<char>('0' + id);
    if (data == 1) return 100 + static_cast<LRESULT>(id);  // answers itself, the rest never see it
  }
  return CallNextSubclass(hwnd, message, wparam, lparam);
}

LRESULT CALLBACK RemovesItself(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                               DWORD_PTR) {
  if (message == kAsk) {
    *g_log += 'r';
    UnsubclassWindow(hwnd, &RemovesItself, id);
    // A message sent from inside a handler goes through the whole chain again.
    SendMessageW(hwnd, kAsk, 0, 0);
  }
  return CallNextSubclass(hwnd, message, wparam, lparam);
}

class WindowSubclassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log = &log_;
    list_ = CreateWindowExW(0, L"LISTBOX", L"", WS_POPUP | LBS_HASSTRINGS, 0, 0, 100, 100, nullptr,
                            nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(list_, nullptr);
    own_ = GetWindowLongPtrW(list_, GWLP_WNDPROC);
    for (const wchar_t* item : {L"a", L"b", L"c"}) {
      SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
  }
  void TearDown() override {
    if (list_) DestroyWindow(list_);
    g_log = nullptr;
  }
  LRESULT Ask() { return SendMessageW(list_, kAsk, 0, 0); }

  HWND list_ = nullptr;
  LONG_PTR own_ = 0;
  std::string log_;
};

TEST_F(WindowSubclassTest, TheLastAddedIsCalledFirstAndTheControlLast) {
  ASSERT_TRUE(SubclassWindow(list_, &Logging, 1, 0));
  ASSERT_TRUE(SubclassWindow(list_, &Logging, 2, 0));
  ASSERT_TRUE(SubclassWindow(list_, &Logging, 3, 0));
  EXPECT_EQ(Ask(), 3);  // the list box's own count, reached through all three
  EXPECT_EQ(log_, "321");
  // The control goes on working as before for every other message.
  wchar_t text[4] = {};
  EXPECT_EQ(SendMessageW(list_, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(text)), 1);
  EXPECT_EQ(std::wstring(text), L"b");
}

TEST_F(WindowSubclassTest, AddingAgainChangesOnlyTheData) {
  ASSERT_TRUE(SubclassWindow(list_, &Logging, 1, 0));
  ASSERT_TRUE(SubclassWindow(list_, &Logging, 2, 0));
  ASSERT_TRUE(SubclassWindow(list_, &Logging, 2, 1));  // now answers itself
  EXPECT_EQ(Ask(), 102);
  EXPECT_EQ(log_, "2");
}

TEST_F(WindowSubclassTest, RemovingTheLastGivesTheControlItsOwnProcedureBack) {
  ASSERT_TRUE(SubclassWindow(list_, &Logging, 1, 0));
  ASSERT_TRUE(SubclassWindow(list_, &Logging, 2, 0));
  EXPECT_NE(GetWindowLongPtrW(list_, GWLP_WNDPROC), own_);
  EXPECT_TRUE(UnsubclassWindow(list_, &Logging, 2));
  EXPECT_FALSE(UnsubclassWindow(list_, &Logging, 2));  // no longer there
  EXPECT_EQ(Ask(), 3);
  EXPECT_EQ(log_, "1");
  EXPECT_TRUE(UnsubclassWindow(list_, &Logging, 1));
  EXPECT_EQ(GetWindowLongPtrW(list_, GWLP_WNDPROC), own_);
}

TEST_F(WindowSubclassTest, AProcedureMayLeaveWhileItHandlesAMessage) {
  ASSERT_TRUE(SubclassWindow(list_, &Logging, 1, 0));
  ASSERT_TRUE(SubclassWindow(list_, &RemovesItself, 7, 0));
  ASSERT_TRUE(SubclassWindow(list_, &Logging, 3, 0));
  EXPECT_EQ(Ask(), 3);
  // 3, then the one that leaves; the message it sends meanwhile meets 3 and 1 but no longer
  // itself; then the first message goes on to 1.
  EXPECT_EQ(log_, "3r311");
  log_.clear();
  EXPECT_EQ(Ask(), 3);
  EXPECT_EQ(log_, "31");
}

TEST_F(WindowSubclassTest, ADestroyedWindowLeavesNothingBehind) {
  ASSERT_TRUE(SubclassWindow(list_, &Logging, 1, 0));
  DestroyWindow(list_);
  list_ = nullptr;
  EXPECT_FALSE(UnsubclassWindow(list_, &Logging, 1));
  HWND fresh = CreateWindowExW(0, L"LISTBOX", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  EXPECT_EQ(SendMessageW(fresh, kAsk, 0, 0), 0);  // no procedure of the old window runs
  EXPECT_EQ(log_, "");
  DestroyWindow(fresh);
  EXPECT_FALSE(SubclassWindow(nullptr, &Logging, 1, 0));
}

}  // namespace
}  // namespace sorane
