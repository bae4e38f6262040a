#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ui/windows/control_ids.h"
#include "ui/windows/main_window_win32.h"
#include "ui/windows/options_window_win32.h"
#include "ui/windows/playlist_window_win32.h"

namespace sorane {
namespace {

class NoEvents final : public WindowEvents {
 public:
  void Run(Command) override {}
  void OpenMenu(PopupMenu, HWND) override {}
  void MainWindowDragged() override {}
  void ScaleChanged() override {}
  void DisplayChanged() override {}
  void OnMonitorTick() override {}
  void PollHotKeys() override {}
  void EndSession() override {}
};

struct Place {
  int id;
  TwipsRect twips;
};

// Where the controls stand, in twips, as the windows are designed.
const std::vector<Place> kMainPlaces = {
    {ids::kOptionsButton, {3120, 600, 735, 255}}, {ids::kPlaylistButton, {3120, 360, 735, 255}},
    {ids::kEjectButton, {3120, 960, 735, 375}},   {ids::kNextButton, {2400, 960, 735, 375}},
    {ids::kPrevButton, {1680, 960, 735, 375}},    {ids::kStopButton, {960, 960, 735, 375}},
    {ids::kPlayButton, {240, 960, 735, 375}},     {ids::kTitleLabel, {240, 670, 2625, 170}},
    {ids::kTotalLabel, {1800, 255, 975, 375}},    {ids::kTimeSeparator, {1440, 240, 375, 375}},
    {ids::kElapsedLabel, {480, 255, 975, 495}},   {ids::kTimeStrip, {240, 315, 2625, 255}},
};
const std::vector<Place> kPlaylistPlaces = {{ids::kNameList, {120, 360, 2055, 1980}},
                                            {ids::kHeadingLabel, {600, 120, 1215, 255}}};
const std::vector<Place> kOptionsPlaces = {{ids::kRepeatBox, {2160, 120, 1695, 375}},
                                           {ids::kRandomBox, {240, 120, 1695, 375}}};

RECT ClientPlace(HWND child) {
  RECT r{};
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

SIZE OuterSize(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return {r.right - r.left, r.bottom - r.top};
}

// The room the control leaves its text: a check box draws its box and a gap first, a button
// its raised edge around it.
int TextRoom(HWND control, int dpi) {
  RECT client{};
  GetClientRect(control, &client);
  wchar_t cls[16] = {};
  GetClassNameW(control, cls, 16);
  if (lstrcmpiW(cls, L"Button") != 0) return client.right;
  const LONG style = GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK;
  if (style == BS_AUTOCHECKBOX) return client.right - MulDiv(13 + 4, dpi, 96);
  return client.right - 4;
}

// The text's extent in the control's own font, as it draws it.
SIZE TextExtent(HWND control) {
  wchar_t text[256] = {};
  const int length = GetWindowTextW(control, text, 256);
  HDC dc = GetDC(control);
  HGDIOBJ before =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32W(dc, text, length, &size);
  SelectObject(dc, before);
  ReleaseDC(control, dc);
  return size;
}

std::string Name(HWND control) {
  wchar_t text[64] = {};
  GetWindowTextW(control, text, 64);
  char utf8[256] = {};
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof(utf8), nullptr, nullptr);
  return "control " + std::to_string(GetDlgCtrlID(control)) + " \"" + utf8 + "\"";
}

// How far each text's cell reaches below its control at 96 dpi, by control: the labels were
// drawn for the fonts of Windows, whose cells are a pixel shorter than some substitutes'.
using Overhang = std::map<int, int>;

void ExpectLaidOut(HWND window, SIZE outer, const std::vector<Place>& places, int dpi,
                   Overhang& at_96) {
  const SIZE size = OuterSize(window);
  EXPECT_EQ(size.cx, outer.cx) << dpi;
  EXPECT_EQ(size.cy, outer.cy) << dpi;
  for (const Place& place : places) {
    HWND control = GetDlgItem(window, place.id);
    ASSERT_NE(control, nullptr) << place.id;
    const RECT r = ClientPlace(control);
    const PixelRect want = ToPixels(place.twips, dpi);
    EXPECT_EQ(r.left, want.left) << Name(control) << " at " << dpi;
    EXPECT_EQ(r.top, want.top) << Name(control) << " at " << dpi;
    EXPECT_EQ(r.right - r.left, want.width) << Name(control) << " at " << dpi;
    EXPECT_EQ(r.bottom - r.top, want.height) << Name(control) << " at " << dpi;
    if (GetWindowTextLengthW(control) == 0) continue;
    // Every caption and label is whole: its text fits in the control at every scale.
    const SIZE text = TextExtent(control);
    RECT client{};
    GetClientRect(control, &client);
    EXPECT_LE(text.cx, TextRoom(control, dpi)) << Name(control) << " at " << dpi;
    // Each text has the room at every scale that it has at 100 %: no more of its cell
    // reaches below the control than there, in proportion.
    const int overhang = std::max(0, static_cast<int>(text.cy - client.bottom));
    if (dpi == kBaseDpi) {
      at_96[place.id] = overhang;
      EXPECT_LE(overhang, 1) << Name(control);
    } else {
      EXPECT_LE(overhang, ScaledPixels(at_96[place.id], dpi)) << Name(control) << " at " << dpi;
    }
  }
}

// The player's three windows, created as at start.
class WindowLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(main.Create());
    ASSERT_TRUE(playlist.Create());
    ASSERT_TRUE(options.Create());
  }
  void SetScale(int dpi) {
    ASSERT_TRUE(main.SetScale(dpi));
    ASSERT_TRUE(playlist.SetScale(dpi));
    ASSERT_TRUE(options.SetScale(dpi));
  }

  NoEvents events;
  MainWindow main{events};
  PlaylistWindow playlist{events, main};
  OptionsWindow options{events, main};
};

TEST_F(WindowLayout, WindowsControlsAndTextsFollowTheScale) {
  main.SetTitleText(u"空の音 Sorane");  // a title line as it reads while a track plays
  Overhang main_at_96, playlist_at_96, options_at_96;
  int rows_at_96 = 0;
  // 100, 125, 150, 200 and 300 %.
  for (const int dpi : {96, 120, 144, 192, 288}) {
    SetScale(dpi);
    ExpectLaidOut(main.hwnd(), {TwipsToPixels(kMainWidth, dpi), TwipsToPixels(kMainHeight, dpi)},
                  kMainPlaces, dpi, main_at_96);
    ExpectLaidOut(playlist.hwnd(),
                  {TwipsToPixels(kPlaylistWidth, dpi), TwipsToPixels(kPlaylistHeight, dpi)},
                  kPlaylistPlaces, dpi, playlist_at_96);
    ExpectLaidOut(options.hwnd(),
                  {TwipsToPixels(kOptionsWidth, dpi), TwipsToPixels(kOptionsHeight, dpi)},
                  kOptionsPlaces, dpi, options_at_96);
    // The times as they read while a long track plays still fit beside each other.
    main.SetElapsedText(u"88:88");
    main.SetTotalText(u"88:88");
    for (const int id : {ids::kElapsedLabel, ids::kTotalLabel}) {
      HWND label = GetDlgItem(main.hwnd(), id);
      RECT client{};
      GetClientRect(label, &client);
      EXPECT_LE(TextExtent(label).cx, client.right) << Name(label) << " at " << dpi;
    }
    main.SetElapsedText(u"00:00");
    main.SetTotalText(u"00:00");
    // The list shows as many rows at every scale, but for one that the rounding of the font's
    // cell to whole pixels may take.
    HWND list = playlist.NameList();
    RECT client{};
    GetClientRect(list, &client);
    const auto row = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    ASSERT_GT(row, 0);
    if (dpi == kBaseDpi) {
      rows_at_96 = client.bottom / row;
      EXPECT_GE(rows_at_96, 9);
    } else {
      EXPECT_GE(client.bottom / row, rows_at_96 - 1) << "rows at " << dpi;
    }
  }
}

TEST_F(WindowLayout, AttachedWindowsDockAtTheMainWindowsScale) {
  for (const int dpi : {96, 120, 168, 192}) {
    SetScale(dpi);
    main.MoveTo({-37, 25});
    playlist.Dock();
    options.Dock();
    RECT m{}, p{}, o{};
    GetWindowRect(main.hwnd(), &m);
    GetWindowRect(playlist.hwnd(), &p);
    GetWindowRect(options.hwnd(), &o);
    EXPECT_EQ(p.left, m.right) << dpi;
    EXPECT_EQ(p.top, m.top) << dpi;
    EXPECT_EQ(o.left, m.left) << dpi;
    EXPECT_EQ(o.top, m.bottom) << dpi;
    EXPECT_EQ(o.right, m.right) << dpi;  // the strip is as wide as the main window
  }
}

}  // namespace
}  // namespace sorane
