#include "ui/playlist/list_box_control_win32.h"

#include <gtest/gtest.h>

#include "core/ansi_win32.h"
#include "playlist/adders.h"
#include "tests/playlist/win32_fixtures.h"

namespace sorane {
namespace {

using Items = std::vector<std::u16string>;

TEST(ListBoxControlTest, ItemsGoToTheEndAndReadBackExactly) {
  test::ListBoxes lists;
  ListBoxControl& list = lists.names;
  EXPECT_EQ(list.ListCount(), 0);
  const Items items = {u"b", u"a", u"曲名 ソフト表示", u"", u"\U0001F3B5 x"};
  for (const auto& item : items) list.AddItem(item);
  EXPECT_EQ(lists.Names(), items);
  EXPECT_EQ(list.List(5), u"");
  EXPECT_EQ(list.List(-1), u"");
  list.RemoveItem(1);
  list.RemoveItem(9);  // outside: nothing
  EXPECT_EQ(lists.Names(), (Items{u"b", u"曲名 ソフト表示", u"", u"\U0001F3B5 x"}));
  list.Clear();
  EXPECT_EQ(list.ListCount(), 0);
}

TEST(ListBoxControlTest, AppendsEvenToASortedListBox) {
  HWND box = CreateWindowExW(0, L"LISTBOX", L"", WS_POPUP | LBS_SORT | LBS_HASSTRINGS, 0, 0, 100,
                             100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ListBoxControl list(box);
  list.AddItem(u"b");
  list.AddItem(u"a");
  EXPECT_EQ(list.List(0), u"b");
  EXPECT_EQ(list.List(1), u"a");
  DestroyWindow(box);
}

TEST(ListBoxControlTest, ListIndexOfTheExtendedSelectionListIsTheCaret) {
  test::ListBoxes lists;
  ListBoxControl& list = lists.names;
  // An empty list box still reports its caret at 0; without items there is no focus.
  EXPECT_EQ(list.ListIndex(), -1);
  for (auto item : {u"a", u"b", u"c", u"d"}) list.AddItem(item);
  EXPECT_EQ(list.ListIndex(), 0);  // the caret sits on the first item until moved
  SendMessageW(lists.visible(), LB_SETSEL, TRUE, 1);
  SendMessageW(lists.visible(), LB_SETSEL, TRUE, 3);
  SendMessageW(lists.visible(), LB_SETCARETINDEX, 2, FALSE);
  EXPECT_EQ(list.ListIndex(), 2);  // focused but not selected
  EXPECT_FALSE(list.Selected(0));
  EXPECT_TRUE(list.Selected(1));
  EXPECT_FALSE(list.Selected(2));
  EXPECT_TRUE(list.Selected(3));
  EXPECT_FALSE(list.Selected(4));
  EXPECT_FALSE(list.Selected(-1));
  list.Clear();
  EXPECT_EQ(list.ListIndex(), -1);
}

TEST(ListBoxControlTest, ListIndexOfTheSingleSelectionListIsTheSelection) {
  test::ListBoxes lists;
  ListBoxControl& list = lists.paths;
  for (auto item : {u"a", u"b", u"c"}) list.AddItem(item);
  EXPECT_EQ(list.ListIndex(), -1);
  SendMessageW(lists.hidden(), LB_SETCURSEL, 1, 0);
  EXPECT_EQ(list.ListIndex(), 1);
  EXPECT_TRUE(list.Selected(1));
}

TEST(ListBoxControlTest, AfterAnUpdateTheListIsDrawnAsBefore) {
  test::ListBoxes lists;
  ShowWindow(lists.parent(), SW_SHOWNOACTIVATE);
  std::vector<std::u16string> dropped;
  for (int i = 0; i < 100; ++i)
    dropped.push_back(u"C:\\M\\" + std::u16string(1, u'a' + i % 26) + u".mp3");
  {
    Playlist::Batch outer(lists.playlist);
    AddDroppedPaths(lists.playlist, dropped, &AnsiReachablePath);  // nests a batch of its own
  }
  // The scroll bar has caught up with all the items added while drawing was held back.
  SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE};
  ASSERT_TRUE(GetScrollInfo(lists.visible(), SB_VERT, &info));
  EXPECT_EQ(info.nMax, 99);
  // A list box created without WS_VISIBLE is left alone: turning drawing back on would
  // show it.
  HWND bare = CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | LBS_HASSTRINGS, 0, 0, 100, 100,
                              lists.parent(), nullptr, GetModuleHandleW(nullptr), nullptr);
  ListBoxControl bare_list(bare);
  bare_list.BeginUpdate();
  bare_list.AddItem(u"a");
  bare_list.EndUpdate();
  EXPECT_FALSE(GetWindowLongW(bare, GWL_STYLE) & WS_VISIBLE);
  EXPECT_EQ(bare_list.ListCount(), 1);
}

TEST(ListBoxControlTest, RemovingASelectionFromRealListBoxes) {
  struct Case {
    const char* label;
    std::vector<int> selected;
    int caret;
    std::u16string left;
  };
  const Case cases[] = {
      {"2nd and 4th of five, focus on one of them", {1, 3}, 1, u"ACE"},
      {"three selected, focus on an unselected one", {0, 2, 4}, 3, u"BD"},
      {"neighbours at the end", {3, 4}, 4, u"ABC"},
  };
  for (const auto& c : cases) {
    test::ListBoxes lists;
    for (auto n : {u"A", u"B", u"C", u"D", u"E"}) {
      lists.playlist.Append(u"C:\\M\\" + std::u16string(n) + u".mp3", n);
    }
    for (int s : c.selected) SendMessageW(lists.visible(), LB_SETSEL, TRUE, s);
    SendMessageW(lists.visible(), LB_SETCARETINDEX, c.caret, FALSE);
    lists.playlist.RemoveSelected();
    std::u16string names, paths;
    for (const auto& n : lists.Names()) names += n;
    for (const auto& p : lists.Paths()) paths += p.substr(5, 1);
    EXPECT_EQ(test::Wide(names), test::Wide(c.left)) << c.label;
    EXPECT_EQ(test::Wide(paths), test::Wide(c.left)) << c.label;
  }
}

}  // namespace
}  // namespace sorane
