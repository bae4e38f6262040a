#include "ui/application.h"

#include "core/app_paths.h"
#include "core/win32/executable_path.h"
#include "playlist/add_tracks_win32.h"
#include "playlist/list_files_win32.h"
#include "ui/control_focus.h"
#include "ui/input/hotkey_poll.h"
#include "ui/input/key_dispatch.h"
#include "ui/single_instance.h"

namespace sorane {
namespace {

constexpr const wchar_t* kTitle = L"Sorane";
// SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW: also shows and activates the window.
constexpr UINT kTopmostFlags = 0x43;

void ShowMessage(HWND owner, const wchar_t* text) { MessageBoxW(owner, text, kTitle, MB_OK); }

std::int16_t ShiftState() {
  std::int16_t shift = 0;
  if (GetKeyState(VK_SHIFT) < 0) shift |= kShiftDown;
  if (GetKeyState(VK_CONTROL) < 0) shift |= kCtrlDown;
  if (GetKeyState(VK_MENU) < 0) shift |= kAltDown;
  return shift;
}

}  // namespace

Application::Application() : form1_(*this), form2_(*this), form3_(*this) {}

Application::~Application() = default;

int Application::Run() {
  SingleInstance instance;
  if (!instance.Acquire()) {
    // Nothing of this copy is shown, read or written; the running copy is not disturbed.
    ShowMessage(nullptr, L"既に起動しています。");
    return 0;
  }
  if (!Form_Load()) return 1;
  form1_.Show();

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) PreviewKey(message);
    if (TabKey(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

bool Application::Form_Load() {
  if (!form1_.Create()) return false;
  // Created hidden, the holder first; the attached windows' load handlers run now, while
  // the always-on-top mark is still clear.
  if (!form4_.Create()) return false;
  if (!form3_.Create()) return false;
  form3_.Form_Load();
  if (!form2_.Create()) return false;
  form2_.Form_Load();
  hidden_list_ = std::make_unique<ListBoxControl>(form4_.List1());
  visible_list_ = std::make_unique<ListBoxControl>(form2_.List1());
  playlist_ = std::make_unique<Playlist>(*hidden_list_, *visible_list_);
  drops_ = FileDropRegistration(form2_.List1(), *playlist_);
  player_ = std::make_unique<TrackPlayer>(state, *playlist_, existence_, decoder_,
                                           static_cast<PlayerView&>(*this));

  settings_as_read_ = LoadSettings(state, static_cast<SettingsWindows&>(*this));

  mTray = std::make_unique<CTray>(static_cast<TrayEvents&>(*this));
  mTray->Icon(form1_.icon());
  mTray->ToolTipText(u"Sorane");
  mTray->AddIcon(form1_.hwnd());

  list_path_ = SiblingPath(ExecutablePath(), u".lst");
  LoadListFile(list_path_, *playlist_);

  if (!library_.Load()) {
    ShowMessage(nullptr, L"VBMP3.dll を読み込めません。音声なしで起動します。");
  }
  library_.vbmp3_init();
  state.current_index = 0;
  state.play_state = PlayState::kStopped;
  return true;
}

void Application::SaveRun(bool report_list_failure) {
  if (report_list_failure) {
    SaveListFile(list_path_, *playlist_);
  } else {
    SaveListFile(list_path_, *playlist_, [] {});
  }
  SaveSettings(state, static_cast<const SettingsWindows&>(*this), settings_as_read_);
}

void Application::ExitApp() {
  if (ended_) return;
  ended_ = true;
  SaveRun(true);
  library_.vbmp3_free();
  drops_.Reset();
  form4_.Destroy();
  form3_.Destroy();
  form2_.Destroy();
  form1_.Destroy();
  // The icon is the last of the run to go: it belongs to the main window's object, which
  // outlives the window itself.
  mTray.reset();
  PostQuitMessage(0);
}

void Application::EndSession() {
  if (ended_) return;
  // No message box here: the session is ending and nobody would answer it. The system
  // ends the process once this returns; until then the player stays as it was.
  SaveRun(false);
}

bool Application::IsPlayerWindow(HWND hwnd) const {
  return hwnd && (hwnd == form1_.hwnd() || hwnd == form2_.hwnd() || hwnd == form3_.hwnd());
}

void Application::PreviewKey(const MSG& message) {
  // All three visible windows see a key before their controls do; the key goes on to the
  // focused control afterwards.
  if (!IsPlayerWindow(GetAncestor(message.hwnd, GA_ROOT))) return;
  if (auto command = DispatchKey(static_cast<std::int16_t>(message.wParam), ShiftState())) {
    RunCommand(*command);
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

void Application::RunCommand(Command command) {
  switch (command) {
    case Command::Play:
    case Command::PlayButton: player_->Play(); break;
    case Command::Stop:
    case Command::StopButton: player_->StopTrack(); break;
    case Command::Prev:
    case Command::PrevButton: player_->PrevTrack(); break;
    case Command::Next:
    case Command::NextButton: player_->NextTrack(); break;
    case Command::Eject:
    case Command::AddList: AddTracks(form1_.hwnd(), *playlist_); break;
    case Command::Random: mnuRandom_Click(); break;
    case Command::Repeat: mnuRepeat_Click(); break;
    case Command::Tema: mnuTema_Click(); break;
    case Command::View: mnuView_Click(); break;
    case Command::Min: mnuMin_Click(); break;
    case Command::Exit: ExitApp(); break;
    case Command::Delate: playlist_->RemoveSelected(); break;
    case Command::AllDelate: playlist_->Clear(); break;
    case Command::Open: common_dialog1_.OpenListFile(form1_.hwnd(), *playlist_); break;
    case Command::Save: common_dialog1_.SaveListFileAs(form1_.hwnd(), *playlist_); break;
  }
}

bool Application::OnMenuCommand(WPARAM wparam, LPARAM lparam) {
  if (lparam != 0 || HIWORD(wparam) != 0) return false;
  const auto command = CommandOfMenuId(LOWORD(wparam));
  if (command) RunCommand(*command);
  return command.has_value();
}

void Application::Command1_Click() { RunCommand(Command::PlayButton); }
void Application::Command2_Click() { RunCommand(Command::StopButton); }
void Application::Command3_Click() { RunCommand(Command::PrevButton); }
void Application::Command4_Click() { RunCommand(Command::NextButton); }
void Application::Command5_Click() { RunCommand(Command::Eject); }

void Application::Command6_Click() { SwitchAttached(form2_, state.playlist_on); }
void Application::Command7_Click() { SwitchAttached(form3_, state.options_on); }

void Application::SwitchAttached(AttachedWindow& form, std::int16_t& flag) {
  // The switch looks at what is on screen, not at the flag.
  if (!form.Visible()) {
    form.Dock();
    form.Show();
    flag = 1;
  } else {
    form.Hide();
    flag = 0;
  }
}

void Application::DockAttachedWindows() {
  const TwipsPoint main = form1_.Position();
  form2_.Move(DockedPlaylistPosition(main));
  form3_.Move(DockedOptionsPosition(main));
}

void Application::Timer1_Timer() { player_->OnMonitorTick(); }

void Application::Timer2_Timer() {
  const auto command = ::sorane::Timer2_Timer(
      [](int virtual_key) { return static_cast<std::int16_t>(GetKeyState(virtual_key)); });
  if (command) RunCommand(*command);
}

void Application::List1_DblClick() { player_->PlayFocused(); }

void Application::Check1_Click(int value) {
  form4_.SetChecked(Command::Random, value == 1);
  state.random_on = value == 1 ? 1 : 0;
}

void Application::Check2_Click(int value) {
  form4_.SetChecked(Command::Repeat, value == 1);
  state.repeat_on = value == 1 ? 1 : 0;
}

void Application::mnuRandom_Click() {
  const bool on = !form4_.Checked(Command::Random);
  form3_.SetCheck1Value(on ? 1 : 0);  // its change handler sets the mark and the flag too
  form4_.SetChecked(Command::Random, on);
  state.random_on = on ? 1 : 0;
}

void Application::mnuRepeat_Click() {
  const bool on = !form4_.Checked(Command::Repeat);
  form3_.SetCheck2Value(on ? 1 : 0);
  form4_.SetChecked(Command::Repeat, on);
  state.repeat_on = on ? 1 : 0;
}

void Application::mnuTema_Click() {
  const bool on = !form4_.Checked(Command::Tema);
  form4_.SetChecked(Command::Tema, on);
  // Each call also shows its window, a hidden one included, without touching its flag.
  for (const Window* form : {static_cast<const Window*>(&form1_),
                             static_cast<const Window*>(&form2_),
                             static_cast<const Window*>(&form3_)}) {
    SetWindowPos(form->hwnd(), on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, kTopmostFlags);
  }
  state.always_on_top = on ? 1 : 0;
}

void Application::mnuView_Click() {
  form1_.Show();
  if (IsOn(state.playlist_on)) form2_.Show();
  if (IsOn(state.options_on)) form3_.Show();
}

void Application::mnuMin_Click() {
  form1_.Hide();
  form2_.Hide();
  form3_.Hide();
}

void Application::PopupMainMenu(HWND owner) {
  POINT pointer{};
  GetCursorPos(&pointer);
  TrackPopupMenu(form4_.mnuMenu(), 0, pointer.x, pointer.y, 0, owner, nullptr);
}

void Application::PopupListMenu(HWND owner) {
  POINT pointer{};
  GetCursorPos(&pointer);
  TrackPopupMenu(form4_.mnuMenu2(), 0, pointer.x, pointer.y, 0, owner, nullptr);
}

void Application::ShowCannotOpen() {
  ShowMessage(form1_.Visible() ? form1_.hwnd() : nullptr, L"ファイルが開けません");
}

void Application::Show(SettingsWindow form) {
  if (form == SettingsWindow::kPlaylist) form2_.Show();
  if (form == SettingsWindow::kOptions) form3_.Show();
  if (form == SettingsWindow::kMain) form1_.Show();
}

void Application::MakeTopmost(SettingsWindow form) {
  const Window& window = form == SettingsWindow::kMain   ? static_cast<const Window&>(form1_)
                         : form == SettingsWindow::kPlaylist ? static_cast<const Window&>(form2_)
                                                         : static_cast<const Window&>(form3_);
  SetWindowPos(window.hwnd(), HWND_TOPMOST, 0, 0, 0, 0, kTopmostFlags);
}

void Application::SetChecked(MenuMark item) {
  form4_.SetChecked(item == MenuMark::kAlwaysOnTop     ? Command::Tema
                    : item == MenuMark::kRandom ? Command::Random
                                                  : Command::Repeat,
                    true);
}

void Application::Tick(OptionBox box) {
  if (box == OptionBox::kRandom) form3_.SetCheck1Value(1);
  if (box == OptionBox::kRepeat) form3_.SetCheck2Value(1);
}

void Application::MouseDown(std::int16_t Button) {
  if (Button == 1) {
    mnuView_Click();
  } else if (Button == 2) {
    // Made the foreground window first and nudged afterwards, or the menu of a
    // notification-area icon would not close when the user clicks elsewhere.
    mTray->PopupMenu(form1_.hwnd(), form4_.mnuMenu());
  }
}

}  // namespace sorane
