#include "ui/application.h"

#include "core/ansi.h"
#include "ui/single_instance.h"

namespace sorane {
namespace {

constexpr const wchar_t* kTitle = L"Sorane";

void ShowMessage(HWND owner, const wchar_t* text) {
  MessageBoxW(owner, text, kTitle, MB_OK);
}

}  // namespace

Application::Application() : form1_(*this), form2_(*this), form3_(*this) {}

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
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

bool Application::Form_Load() {
  if (!form1_.Create()) return false;
  // Created hidden, the holder first; the attached windows' load handlers run now, while
  // the always-on-top mark is still clear.
  if (!form4_.Create() || !form3_.Create() || !form2_.Create()) return false;
  form3_.Form_Load();
  form2_.Form_Load();

  if (!decoder_.Load()) {
    ShowMessage(nullptr, L"VBMP3.dll を読み込めません。音声なしで起動します。");
  }
  decoder_.vbmp3_init();
  state.CurrentIndex = 0;
  state.PlayState = kStop;
  return true;
}

void Application::ExitApp() {
  if (exiting_) return;
  exiting_ = true;
  decoder_.vbmp3_free();
  form4_.Destroy();
  form3_.Destroy();
  form2_.Destroy();
  form1_.Destroy();
  PostQuitMessage(0);
}

bool Application::IsPlayerWindow(HWND hwnd) const {
  return hwnd && (hwnd == form1_.hwnd() || hwnd == form2_.hwnd() || hwnd == form3_.hwnd());
}

void Application::PreviewKey(const MSG& message) {
  // All three visible windows see a key before their controls do.
  if (!IsPlayerWindow(GetAncestor(message.hwnd, GA_ROOT))) return;
}

void Application::DockAttachedWindows() {
  const TwipsPoint main = form1_.Position();
  form2_.Move(DockedPlaylistPosition(main));
  form3_.Move(DockedOptionsPosition(main));
}

void Application::Command1_Click() {}
void Application::Command2_Click() {}
void Application::Command3_Click() {}
void Application::Command4_Click() {}
void Application::Command5_Click() {}

void Application::Command6_Click() {
  if (!form2_.Visible()) {
    form2_.Move(DockedPlaylistPosition(form1_.Position()));
    form2_.Show();
    state.PlaylistOn = 1;
  } else {
    form2_.Hide();
    state.PlaylistOn = 0;
  }
}

void Application::Command7_Click() {
  if (!form3_.Visible()) {
    form3_.Move(DockedOptionsPosition(form1_.Position()));
    form3_.Show();
    state.OptionOn = 1;
  } else {
    form3_.Hide();
    state.OptionOn = 0;
  }
}

void Application::Timer1_Timer() {}
void Application::Timer2_Timer() {}

void Application::List1_DblClick() {}

void Application::Check1_Click(int value) { state.RandomOn = value == 1 ? 1 : 0; }
void Application::Check2_Click(int value) { state.RepeatOn = value == 1 ? 1 : 0; }

void Application::PopupMainMenu(HWND) {}
void Application::PopupListMenu(HWND) {}

}  // namespace sorane
