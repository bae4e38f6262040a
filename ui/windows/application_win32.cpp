#include "ui/windows/application_win32.h"

#include "core/executable_path_win32.h"
#include "ui/playlist/add_tracks_win32.h"
#include "playlist/list_files_win32.h"
#include "ui/windows/control_focus_win32.h"
#include "ui/windows/display_scale_win32.h"
#include "ui/input/hotkey_poll.h"
#include "ui/input/key_dispatch.h"
#include "ui/layout/screen_placement.h"
#include "ui/windows/single_instance_win32.h"
#include "ui/windows/window_art_win32.h"

namespace sorane {
namespace {

constexpr const wchar_t* kTitle = L"Sorane";
// Without SWP_NOACTIVATE: joining or leaving the topmost group also shows the window, a
// hidden one included, and activates it, so that an attached window docks.
constexpr UINT kTopmostFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW;

void ShowMessage(HWND owner, const wchar_t* text) { MessageBoxW(owner, text, kTitle, MB_OK); }

std::int16_t ShiftState() {
  std::int16_t shift = 0;
  if (GetKeyState(VK_SHIFT) < 0) shift |= kShiftDown;
  if (GetKeyState(VK_CONTROL) < 0) shift |= kCtrlDown;
  if (GetKeyState(VK_MENU) < 0) shift |= kAltDown;
  return shift;
}

}  // namespace

Application::Application()
    : main_window_(static_cast<WindowEvents&>(*this)),
      playlist_window_(static_cast<WindowEvents&>(*this), main_window_),
      options_window_(static_cast<WindowEvents&>(*this), main_window_) {}

Application::~Application() = default;

int Application::Run() {
  SingleInstance instance;
  if (!instance.Acquire()) {
    // Nothing of this copy is shown, read or written; the running copy is not disturbed.
    ShowMessage(nullptr, L"既に起動しています。");
    return 0;
  }
  if (!Start()) return 1;
  main_window_.Show();
  // Nothing can be dropped before the windows are on screen; registering the drop target
  // (an OLE round of its own) waits until then, so that it is not part of the wait for the
  // window.
  drops_ = FileDropRegistration(playlist_window_.NameList(), *playlist_);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) PreviewKey(message);
    if (TabKey(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

bool Application::Start() {
  if (!main_window_.Create()) return false;
  // Created hidden, the holder first; each attached window looks at the always-on-top mark
  // as it is created, while the mark is still clear.
  if (!holder_window_.Create()) return false;
  if (!options_window_.Create()) return false;
  rules_.AttachedWindowCreated(PlayerWindow::Options);
  if (!playlist_window_.Create()) return false;
  rules_.AttachedWindowCreated(PlayerWindow::Playlist);
  hidden_list_ = std::make_unique<ListBoxControl>(holder_window_.PathList());
  visible_list_ = std::make_unique<ListBoxControl>(playlist_window_.NameList());
  playlist_ = std::make_unique<Playlist>(*hidden_list_, *visible_list_);
  player_ = std::make_unique<TrackPlayer>(state_, *playlist_, existence_, decoder_,
                                          static_cast<PlayerView&>(*this));

  settings_as_read_ = LoadSettings(state_, static_cast<SettingsWindows&>(*this));
  // Placed by the settings, the main window may be on a monitor of another scale, or on none.
  const int created_at = main_window_.dpi();
  main_window_.SetScale(WindowDpi(main_window_.hwnd()));
  if (main_window_.dpi() != created_at) FollowMainWindow();
  KeepInReach();

  tray_icon_ = std::make_unique<TrayIcon>(static_cast<TrayEvents&>(*this));
  // The shell draws the notification area at the system's scale.
  tray_picture_ = LoadPlayerIcon(ScaledPixels(32, SystemDpi()));
  tray_icon_->Icon(tray_picture_.get());
  tray_icon_->ToolTipText(u"Sorane");
  // A shell that refuses the icon now (its notification area not there yet) announces
  // itself with TaskbarCreated once it is; the icon counts as shown and is added then.
  tray_icon_->AddIcon(main_window_.hwnd());

  list_path_ = PlayerFilePath(u".lst");
  LoadListFile(list_path_, *playlist_);

  if (!decoder_.Load()) {
    ShowMessage(nullptr, L"VBMP3.dll を読み込めません。音声なしで起動します。");
  }
  decoder_.Start();
  state_.current_index = 0;
  state_.play_state = PlayState::kStopped;
  return true;
}

void Application::SaveRun(bool report_list_failure) {
  if (report_list_failure) {
    SaveListFile(list_path_, *playlist_);
  } else {
    SaveListFile(list_path_, *playlist_, [] {});
  }
  SaveSettings(state_, static_cast<const SettingsWindows&>(*this), settings_as_read_);
}

void Application::Exit() {
  if (ended_) return;
  ended_ = true;
  SaveRun(true);
  decoder_.Finish();
  drops_.Reset();
  holder_window_.Destroy();
  options_window_.Destroy();
  playlist_window_.Destroy();
  main_window_.Destroy();
  // The icon is the last of the run to go: it belongs to the main window's object, which
  // outlives the window itself.
  tray_icon_.reset();
  PostQuitMessage(0);
}

void Application::EndSession() {
  if (ended_) return;
  // No message box here: the session is ending and nobody would answer it. The system
  // ends the process once this returns; until then the player stays as it was.
  SaveRun(false);
}

bool Application::IsPlayerWindow(HWND hwnd) const {
  return hwnd && (hwnd == main_window_.hwnd() || hwnd == playlist_window_.hwnd() ||
                  hwnd == options_window_.hwnd());
}

void Application::PreviewKey(const MSG& message) {
  // All three visible windows see a key before their controls do; the key goes on to the
  // focused control afterwards.
  if (!IsPlayerWindow(GetAncestor(message.hwnd, GA_ROOT))) return;
  if (auto command = DispatchKey(static_cast<std::int16_t>(message.wParam), ShiftState())) {
    Run(*command);
  }
}

bool Application::TabKey(const MSG& message) {
  // Tab runs no command of the dispatcher; it only moves the focus, after the window has
  // seen it. Ctrl+Tab and Alt+Tab are left to the system.
  if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
  if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
  HWND window = GetAncestor(message.hwnd, GA_ROOT);
  if (!IsPlayerWindow(window)) return false;
  return TabToNextControl(window, GetKeyState(VK_SHIFT) < 0);
}

void Application::Run(Command command) {
  switch (command) {
    case Command::Play:
      player_->Play();
      break;
    case Command::Stop:
      player_->StopTrack();
      break;
    case Command::PreviousTrack:
      player_->PrevTrack();
      break;
    case Command::NextTrack:
      player_->NextTrack();
      break;
    case Command::AddTracks:
      AddTracks(main_window_.hwnd(), *playlist_);
      break;
    case Command::ToggleRandom:
      rules_.ToggleOption(OptionBox::Random);
      break;
    case Command::ToggleRepeat:
      rules_.ToggleOption(OptionBox::Repeat);
      break;
    case Command::ToggleAlwaysOnTop:
      rules_.ToggleAlwaysOnTop();
      break;
    case Command::ShowAll:
      rules_.ShowAll();
      break;
    case Command::HideAll:
      rules_.HideAll();
      break;
    case Command::Exit:
      Exit();
      break;
    case Command::RemoveSelected:
      playlist_->RemoveSelected();
      break;
    case Command::ClearPlaylist:
      playlist_->Clear();
      break;
    case Command::OpenListFile:
      list_file_dialog_.OpenListFile(main_window_.hwnd(), *playlist_);
      break;
    case Command::SaveListFileAs:
      list_file_dialog_.SaveListFileAs(main_window_.hwnd(), *playlist_);
      break;
    case Command::TogglePlaylistWindow:
      rules_.ToggleAttached(PlayerWindow::Playlist);
      break;
    case Command::ToggleOptionsWindow:
      rules_.ToggleAttached(PlayerWindow::Options);
      break;
    case Command::PlayFocusedEntry:
      player_->PlayFocused();
      break;
    case Command::RandomBoxChanged:
      rules_.OptionBoxChanged(OptionBox::Random);
      break;
    case Command::RepeatBoxChanged:
      rules_.OptionBoxChanged(OptionBox::Repeat);
      break;
  }
}

void Application::OpenMenu(PopupMenu menu, HWND owner) {
  POINT pointer{};
  GetCursorPos(&pointer);
  TrackPopupMenu(menu == PopupMenu::List ? holder_window_.ListMenu() : holder_window_.MainMenu(), 0,
                 pointer.x, pointer.y, 0, owner, nullptr);
}

void Application::MainWindowDragged() {
  Dock(PlayerWindow::Playlist);
  Dock(PlayerWindow::Options);
}

void Application::ScaleChanged() { FollowMainWindow(); }

void Application::DisplayChanged() {
  main_window_.SetScale(WindowDpi(main_window_.hwnd()));
  FollowMainWindow();
  KeepInReach();
}

void Application::FollowMainWindow() {
  playlist_window_.SetScale(main_window_.dpi());
  options_window_.SetScale(main_window_.dpi());
  MainWindowDragged();
}

void Application::KeepInReach() {
  RECT r{};
  GetWindowRect(main_window_.hwnd(), &r);
  const auto place =
      ReachablePlace({r.left, r.top, r.right - r.left, r.bottom - r.top}, MonitorWorkAreas(),
                     ScaledPixels(kReachablePieceAt96, main_window_.dpi()));
  if (!place) return;
  main_window_.MoveTo(*place);
  MainWindowDragged();  // the attached windows follow, as after a drag
}

void Application::PollHotKeys() {
  const auto command = ::sorane::PollHotKeys(
      [](int virtual_key) { return static_cast<std::int16_t>(GetKeyState(virtual_key)); });
  if (command) Run(*command);
}

const Window& Application::WindowOf(PlayerWindow window) const {
  switch (window) {
    case PlayerWindow::Playlist:
      return playlist_window_;
    case PlayerWindow::Options:
      return options_window_;
    case PlayerWindow::Main:
      break;
  }
  return main_window_;
}

void Application::Dock(PlayerWindow window) {
  if (window == PlayerWindow::Playlist) playlist_window_.Dock();
  if (window == PlayerWindow::Options) options_window_.Dock();
}

void Application::SetTopmost(PlayerWindow window, bool topmost) {
  SetWindowPos(WindowOf(window).hwnd(), topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               kTopmostFlags);
}

void Application::ShowCannotOpen() {
  ShowMessage(main_window_.Visible() ? main_window_.hwnd() : nullptr, L"ファイルが開けません");
}

void Application::SetLeft(float twips) {
  main_window_.SetPosition({twips, main_window_.Position().top});
}

void Application::SetTop(float twips) {
  main_window_.SetPosition({main_window_.Position().left, twips});
}

void Application::MouseDown(std::int16_t button) {
  if (button == 1) {
    rules_.ShowAll();
  } else if (button == 2) {
    // Made the foreground window first and nudged afterwards, or the menu of a
    // notification-area icon would not close when the user clicks elsewhere.
    tray_icon_->PopupMenu(main_window_.hwnd(), holder_window_.MainMenu());
  }
}

}  // namespace sorane
