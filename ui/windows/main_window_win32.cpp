#include <windows.h>

#include <optional>
#include <utility>

#include "core/window_subclass_win32.h"

#include "assets/resource_ids.h"
#include "core/ansi_win32.h"
#include "core/system_entry.h"
#include "ui/windows/control_ids.h"
#include "ui/windows/display_scale_win32.h"
#include "ui/windows/main_window_win32.h"
#include "ui/windows/window_art_win32.h"

namespace sorane {
namespace {

struct ControlSpec {
  int id;
  const wchar_t* window_class;
  const wchar_t* text;
  DWORD style;
  TwipsRect where;
  std::optional<Command> command;  // what a click runs
};

constexpr DWORD kButton = WS_TABSTOP | BS_OWNERDRAW;
// Labels take the mouse (SS_NOTIFY) so that a press on them never reaches the background;
// those without a handler of their own simply swallow it.
constexpr DWORD kLabel = SS_LEFT | SS_NOPREFIX | SS_NOTIFY;

// Front of the stacking order first.
constexpr TwipsRect kTimeStripPlace{240, 315, 2625, 255};

const ControlSpec kControls[] = {
    {ids::kOptionsButton,
     L"BUTTON",
     L"Option",
     kButton,
     {3120, 600, 735, 255},
     Command::ToggleOptionsWindow},
    {ids::kPlaylistButton,
     L"BUTTON",
     L"PL",
     kButton,
     {3120, 360, 735, 255},
     Command::TogglePlaylistWindow},
    {ids::kEjectButton, L"BUTTON", L"Eject", kButton, {3120, 960, 735, 375}, Command::AddTracks},
    {ids::kNextButton, L"BUTTON", L"Next", kButton, {2400, 960, 735, 375}, Command::NextTrack},
    {ids::kPrevButton, L"BUTTON", L"Prev", kButton, {1680, 960, 735, 375}, Command::PreviousTrack},
    {ids::kStopButton, L"BUTTON", L"Stop", kButton, {960, 960, 735, 375}, Command::Stop},
    {ids::kPlayButton, L"BUTTON", L"Play", kButton, {240, 960, 735, 375}, Command::Play},
    {ids::kTitleLabel, L"STATIC", L"", kLabel | SS_LEFTNOWORDWRAP, {240, 670, 2625, 170}, {}},
    {ids::kTotalLabel, L"STATIC", L"00:00", kLabel, {1800, 255, 975, 375}, {}},
    {ids::kTimeSeparator, L"STATIC", L"/", kLabel, {1440, 240, 375, 375}, {}},
    {ids::kElapsedLabel, L"STATIC", L"00:00", kLabel, {480, 255, 975, 495}, {}},
    {ids::kTimeStrip, L"STATIC", L"", kLabel, kTimeStripPlace, {}},
};

std::optional<Command> CommandOfControl(int id) {
  for (const ControlSpec& spec : kControls) {
    if (spec.id == id) return spec.command;
  }
  return std::nullopt;
}

// Frame decoration; the horizontal pair continues in the playlist window, the vertical pair
// in the options strip.
const std::vector<LineSpec> kLines = {
    {4080, 0, 4080, 1800},  // inner vertical
    {0, 1680, 4350, 1680},  // outer horizontal
    {4200, 0, 4200, 1800},  // outer vertical
    {0, 1560, 4350, 1560},  // inner horizontal
};

bool IsTransparentLabel(int id) {
  return id == ids::kElapsedLabel || id == ids::kTimeSeparator || id == ids::kTotalLabel;
}

// The labels that take part in the mouse handling: the two times and the title line.
bool HasPressHandling(int id) {
  return id == ids::kElapsedLabel || id == ids::kTotalLabel || id == ids::kTitleLabel;
}

}  // namespace

bool MainWindow::Create() {
  icon_ = LoadPlayerIcon(32);
  if (!CreateBorderless(L"SoraneForm1", L"Sorane", TwipsToPixels(kMainWidth),
                        TwipsToPixels(kMainHeight), icon_.get())) {
    return false;
  }
  HWND below = HWND_TOP;
  for (const ControlSpec& spec : kControls) {
    HWND child = CreateChild(hwnd(), spec.id, spec.window_class, spec.text, spec.style, spec.where);
    if (!child) return false;
    // Children are stacked in the order of the table, whatever order the system adds them in.
    SetWindowPos(child, below, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    below = child;
    if (HasPressHandling(spec.id)) {
      SubclassWindow(child, &MainWindow::LabelProc, static_cast<UINT_PTR>(spec.id),
                     reinterpret_cast<DWORD_PTR>(this));
    }
  }
  if (!SetScale(WindowDpi(hwnd()))) return false;
  StartMonitorTimer();
  SetTimer(hwnd(), ids::kHotKeyTimer, 100, nullptr);
  return true;
}

bool MainWindow::LayOut(int dpi) {
  SetSize(kMainWidth, kMainHeight, dpi);
  UniqueFont time_font = MakeFont(L"Tahoma", 14.25f, false, DEFAULT_CHARSET, dpi);
  UniqueFont title_font = MakeFont(L"ＭＳ Ｐゴシック", 8.25f, false, SHIFTJIS_CHARSET, dpi);
  UniqueFont button_font = MakeControlFont(dpi);
  for (const ControlSpec& spec : kControls) {
    HWND child = Control(spec.id);
    PlaceChild(child, spec.where, dpi);
    HFONT font = button_font.get();
    if (spec.id == ids::kTitleLabel) font = title_font.get();
    if (IsTransparentLabel(spec.id)) font = time_font.get();
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  // Only now are the fonts the controls had before let go.
  time_font_ = std::move(time_font);
  title_font_ = std::move(title_font);
  button_font_ = std::move(button_font);

  if (dpi != kBaseDpi || scaled_icon_) {
    // Where the system shows the window's icon, at the sizes it asks for at this scale.
    scaled_icon_ = LoadPlayerIcon(ScaledPixels(32, dpi));
    scaled_small_icon_ = LoadPlayerIcon(ScaledPixels(16, dpi));
    SendMessageW(hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(scaled_icon_.get()));
    SendMessageW(hwnd(), WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(scaled_small_icon_.get()));
  }
  const PixelRect strip = ToPixels(kTimeStripPlace, dpi);
  return surface_.Create(
      hwnd(), LoadWindowPicture(PlayerWindow::Main, dpi).get(), kLines,
      {RECT{strip.left, strip.top, strip.left + strip.width, strip.top + strip.height}}, dpi);
}

TwipsPoint MainWindow::Position() const {
  const PixelPoint where = PixelPosition();
  const int dpi = SystemDpi();
  return {PixelsToTwips(where.x, dpi), PixelsToTwips(where.y, dpi)};
}

void MainWindow::SetPosition(TwipsPoint where) {
  const int dpi = SystemDpi();
  MoveTo({TwipsToPixels(where.left, dpi), TwipsToPixels(where.top, dpi)});
}

void MainWindow::SetElapsedText(const std::u16string& text) {
  SetWindowTextW(Control(ids::kElapsedLabel), W(text));
}
void MainWindow::SetTotalText(const std::u16string& text) {
  SetWindowTextW(Control(ids::kTotalLabel), W(text));
}
void MainWindow::SetTitleText(const std::u16string& text) {
  SetWindowTextW(Control(ids::kTitleLabel), W(text));
}

void MainWindow::StartMonitorTimer() { SetTimer(hwnd(), ids::kMonitorTimer, 500, nullptr); }
void MainWindow::StopMonitorTimer() { KillTimer(hwnd(), ids::kMonitorTimer); }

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
    case kWmDpiChanged: {
      // Moved to a monitor of another scale: drawn again at its scale, at the place the
      // system suggests, and the attached windows follow.
      const auto* suggested = reinterpret_cast<const RECT*>(lparam);
      SetScale(HIWORD(wparam));
      if (suggested) MoveTo({suggested->left, suggested->top});
      events_.ScaleChanged();
      return 0;
    }
    case WM_DISPLAYCHANGE:
      events_.DisplayChanged();
      return Default(message, wparam, lparam);
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      // The system ends the session without asking the player to exit; keep what the user
      // would otherwise lose.
      if (wparam) events_.EndSession();
      return 0;
    case WM_TIMER:
      if (wparam == ids::kMonitorTimer) events_.OnMonitorTick();
      if (wparam == ids::kHotKeyTimer) events_.PollHotKeys();
      return 0;
    case WM_CLOSE:
      // The window has no close box; a close request from the system (Alt+F4) ends the run
      // the orderly way, so that nothing is lost.
      events_.Run(Command::Exit);
      return 0;
    case WM_DESTROY:
      KillTimer(hwnd(), ids::kMonitorTimer);
      KillTimer(hwnd(), ids::kHotKeyTimer);
      return 0;
    default:
      return PictureWindow::OnMessage(message, wparam, lparam);
  }
}

void MainWindow::OnBackgroundPress(int button) {
  if (button == 1) {
    DragWithMouse(hwnd());
    events_.MainWindowDragged();
  } else if (button == 2) {
    events_.OpenMenu(PopupMenu::Main, hwnd());
  }
}

void MainWindow::OnControl(int id, int code) {
  if (code != BN_CLICKED) return;
  if (const auto command = CommandOfControl(id)) events_.Run(*command);
}

void MainWindow::OnLabelPress(int id, int button) {
  if (button == 2) {
    events_.OpenMenu(PopupMenu::Main, hwnd());
  } else if (button == 1 && (id == ids::kElapsedLabel || id == ids::kTotalLabel)) {
    // Only the main window moves; the attached windows catch up when next activated.
    DragWithMouse(hwnd());
  }
}

LRESULT CALLBACK MainWindow::LabelProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                       UINT_PTR id, DWORD_PTR self) noexcept {
  return GuardedEntry(LRESULT{0}, [&]() -> LRESULT {
    if (const int button = MouseButtonOf(message)) {
      reinterpret_cast<MainWindow*>(self)->OnLabelPress(static_cast<int>(id), button);
      return 0;
    }
    if (message == WM_NCDESTROY) UnsubclassWindow(hwnd, &MainWindow::LabelProc, id);
    return CallNextSubclass(hwnd, message, wparam, lparam);
  });
}

}  // namespace sorane
