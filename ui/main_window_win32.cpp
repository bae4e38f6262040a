#include <windows.h>
#include "core/window_subclass.h"

#include "assets/resource_ids.h"
#include "core/ansi.h"
#include "core/system_entry.h"
#include "ui/application.h"
#include "ui/control_ids.h"
#include "ui/main_window.h"

namespace sorane {
namespace {

struct ControlSpec {
  int id;
  const wchar_t* window_class;
  const wchar_t* text;
  DWORD style;
  TwipsRect where;
};

constexpr DWORD kButton = WS_TABSTOP | BS_OWNERDRAW;
// Labels take the mouse (SS_NOTIFY) so that a press on them never reaches the background;
// those without a handler of their own simply swallow it.
constexpr DWORD kLabel = SS_LEFT | SS_NOPREFIX | SS_NOTIFY;

// Front of the stacking order first.
const ControlSpec kControls[] = {
    {ids::kCommand7, L"BUTTON", L"Option", kButton, {3120, 600, 735, 255}},
    {ids::kCommand6, L"BUTTON", L"PL", kButton, {3120, 360, 735, 255}},
    {ids::kCommand5, L"BUTTON", L"Eject", kButton, {3120, 960, 735, 375}},
    {ids::kCommand4, L"BUTTON", L"Next", kButton, {2400, 960, 735, 375}},
    {ids::kCommand3, L"BUTTON", L"Prev", kButton, {1680, 960, 735, 375}},
    {ids::kCommand2, L"BUTTON", L"Stop", kButton, {960, 960, 735, 375}},
    {ids::kCommand1, L"BUTTON", L"Play", kButton, {240, 960, 735, 375}},
    {ids::kLabel5, L"STATIC", L"", kLabel | SS_LEFTNOWORDWRAP, {240, 670, 2625, 170}},
    {ids::kLabel4, L"STATIC", L"00:00", kLabel, {1800, 255, 975, 375}},
    {ids::kLabel3, L"STATIC", L"/", kLabel, {1440, 240, 375, 375}},
    {ids::kLabel1, L"STATIC", L"00:00", kLabel, {480, 255, 975, 495}},
    {ids::kLabel2, L"STATIC", L"", kLabel, {240, 315, 2625, 255}},
};

// Frame decoration; the horizontal pair continues in the playlist window, the vertical pair
// in the options strip.
const std::vector<LineSpec> kLines = {
    {4080, 0, 4080, 1800},  // Line4
    {0, 1680, 4350, 1680},  // Line3
    {4200, 0, 4200, 1800},  // Line2
    {0, 1560, 4350, 1560},  // Line1
};

bool IsTransparentLabel(int id) {
  return id == ids::kLabel1 || id == ids::kLabel3 || id == ids::kLabel4;
}

}  // namespace

bool MainWindow::Create() {
  icon_.reset(static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr),
                                            MAKEINTRESOURCEW(IDI_SORANE), IMAGE_ICON, 32, 32, 0)));
  if (!CreateBorderless(L"SoraneForm1", L"Sorane", TwipsToPixels(kMainWidth),
                        TwipsToPixels(kMainHeight), icon_.get())) {
    return false;
  }
  time_font_ = MakeFont(L"Tahoma", 14.25f, false, DEFAULT_CHARSET);
  title_font_ = MakeFont(L"ＭＳ Ｐゴシック", 8.25f, false, SHIFTJIS_CHARSET);
  HFONT button_font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));

  HWND below = HWND_TOP;
  for (const ControlSpec& spec : kControls) {
    HWND child = CreateChild(hwnd(), spec.id, spec.window_class, spec.text, spec.style, spec.where);
    // Children are stacked in the order of the table, whatever order the system adds them in.
    SetWindowPos(child, below, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    below = child;
    HFONT font = button_font;
    if (spec.id == ids::kLabel5) font = title_font_.get();
    if (IsTransparentLabel(spec.id)) font = time_font_.get();
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (spec.id == ids::kLabel1 || spec.id == ids::kLabel4 || spec.id == ids::kLabel5) {
      SubclassWindow(child, &MainWindow::LabelProc, static_cast<UINT_PTR>(spec.id),
                        reinterpret_cast<DWORD_PTR>(this));
    }
  }
  const PixelRect strip = ToPixels({240, 315, 2625, 255});  // Label2, beneath the times
  if (!surface_.Create(hwnd(), IDB_FORM1, kLines,
                       {RECT{strip.left, strip.top, strip.left + strip.width,
                             strip.top + strip.height}})) {
    return false;
  }
  StartTimer1();
  SetTimer(hwnd(), ids::kTimer2, 100, nullptr);
  return true;
}

// Read back from the screen, so the result is a multiple of 15: a window set to left 100 lands on
// pixel 7 and reports 105.
TwipsPoint MainWindow::Position() const {
  RECT r;
  GetWindowRect(hwnd(), &r);
  return {PixelsToTwips(r.left), PixelsToTwips(r.top)};
}

void MainWindow::SetPosition(TwipsPoint where) {
  SetWindowPos(hwnd(), nullptr, TwipsToPixels(where.left), TwipsToPixels(where.top), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::SetElapsedText(const std::u16string& text) {
  SetWindowTextW(Control(ids::kLabel1), W(text));
}
void MainWindow::SetTotalText(const std::u16string& text) {
  SetWindowTextW(Control(ids::kLabel4), W(text));
}
void MainWindow::SetTitleText(const std::u16string& text) {
  SetWindowTextW(Control(ids::kLabel5), W(text));
}
std::u16string MainWindow::ElapsedText() const {
  wchar_t buffer[32] = {};
  GetWindowTextW(Control(ids::kLabel1), buffer, 32);
  return std::u16string(reinterpret_cast<const char16_t*>(buffer));
}

void MainWindow::StartTimer1() { SetTimer(hwnd(), ids::kTimer1, 500, nullptr); }
void MainWindow::StopTimer1() { KillTimer(hwnd(), ids::kTimer1); }

LRESULT MainWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wparam);
      HWND child = reinterpret_cast<HWND>(lparam);
      const int id = GetDlgCtrlID(child);
      if (IsTransparentLabel(id)) {
        SetTextColor(dc, WindowTextColour());
        return reinterpret_cast<LRESULT>(surface_.BackdropFor(dc, child));
      }
      SetTextColor(dc, RGB(0, 0, 0));
      SetBkColor(dc, RGB(255, 255, 255));
      return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
    }
    case WM_DRAWITEM:
      DrawWhiteButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      return TRUE;
    case WM_COMMAND:
      if (app_.OnMenuCommand(wparam, lparam)) return 0;
      if (HIWORD(wparam) == BN_CLICKED && lparam) OnCommand(LOWORD(wparam));
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      // The system ends the session without asking the player to exit; keep what the user
      // would otherwise lose.
      if (wparam) app_.EndSession();
      return 0;
    case WM_TIMER:
      if (wparam == ids::kTimer1) app_.Timer1_Timer();
      if (wparam == ids::kTimer2) app_.Timer2_Timer();
      return 0;
    case WM_CLOSE:
      // The window has no close box; a close request from the system (Alt+F4) ends the run
      // the orderly way, so that nothing is lost.
      app_.ExitApp();
      return 0;
    case WM_DESTROY:
      KillTimer(hwnd(), ids::kTimer1);
      KillTimer(hwnd(), ids::kTimer2);
      return 0;
    default:
      return PictureWindow::OnMessage(message, wparam, lparam);
  }
}

void MainWindow::OnCommand(int id) {
  switch (id) {
    case ids::kCommand1: app_.Command1_Click(); break;
    case ids::kCommand2: app_.Command2_Click(); break;
    case ids::kCommand3: app_.Command3_Click(); break;
    case ids::kCommand4: app_.Command4_Click(); break;
    case ids::kCommand5: app_.Command5_Click(); break;
    case ids::kCommand6: app_.Command6_Click(); break;
    case ids::kCommand7: app_.Command7_Click(); break;
    default: break;
  }
}

void MainWindow::Form_MouseDown(int button) {
  if (button == 1) {
    DragWithMouse(hwnd());
    app_.DockAttachedWindows();
  } else if (button == 2) {
    app_.PopupMainMenu(hwnd());
  }
}

void MainWindow::Label_MouseDown(int id, int button) {
  if (button == 2) {
    app_.PopupMainMenu(hwnd());
  } else if (button == 1 && (id == ids::kLabel1 || id == ids::kLabel4)) {
    // Only the main window moves; the attached windows catch up when next activated.
    DragWithMouse(hwnd());
  }
}

LRESULT CALLBACK MainWindow::LabelProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                       UINT_PTR id, DWORD_PTR self) noexcept {
  return GuardedEntry(LRESULT{0}, [&]() -> LRESULT {
    if (const int button = MouseButtonOf(message)) {
      reinterpret_cast<MainWindow*>(self)->Label_MouseDown(static_cast<int>(id), button);
      return 0;
    }
    if (message == WM_NCDESTROY) UnsubclassWindow(hwnd, &MainWindow::LabelProc, id);
    return CallNextSubclass(hwnd, message, wparam, lparam);
  });
}

}  // namespace sorane
