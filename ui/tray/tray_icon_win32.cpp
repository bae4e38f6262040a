#include "ui/tray/tray_icon_win32.h"

#include <cstring>

#include "core/ansi_win32.h"
#include "ui/tray/tray_message_hook_win32.h"
#include "ui/tray/tray_messages.h"

namespace sorane {
namespace {

constexpr UINT kTrayFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;

// The ANSI tip: the text, cut so that a NUL still fits and no double-byte character is
// split, the NUL, then blanks up to the 64 bytes of the field.
void CopyTip(std::u16string_view tip_field, CHAR (&szTip)[kTipChars]) {
  const std::string text = ToAnsi(TipText(tip_field));
  std::size_t length = 0;
  while (length < text.size()) {
    const bool lead = IsDBCSLeadByte(static_cast<BYTE>(text[length]));
    const std::size_t next = length + (lead ? 2 : 1);
    // Of 40 double-byte characters, 31 are kept: they fill 62 bytes, and the next would end at 64,
    // past the limit of 63. The NUL then goes to index 62 and the last byte stays blank.
    if (next > kTipChars - 1 || next > text.size()) break;
    length = next;
  }
  std::memset(szTip, ' ', kTipChars);
  std::memcpy(szTip, text.data(), length);
  szTip[length] = '\0';
}

}  // namespace

TrayIcon::TrayIcon(TrayEvents& holder, ShellNotify notify) : holder_(holder), notify_(notify) {
  taskbar_created_message_ = RegisterWindowMessageA("TaskbarCreated");
  notify_data_.cbSize = sizeof(NotifyIconDataV1);
  notify_data_.hIcon = nullptr;
  notify_data_.uCallbackMessage = kTrayCallbackMessage;
  notify_data_.uFlags = kTrayFlags;
  // The cast loses nothing: the 88 bytes asserted for the structure, six fields of 4 and a tip of
  // 64, hold only where pointers have 32 bits.
  notify_data_.uID = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(this));
  tip_ = TipField(u"");
  CopyTip(tip_, notify_data_.szTip);
}

TrayIcon::~TrayIcon() {
  if (visible_) DeleteIcon();
  UnhookTrayMessages(*this);
  icon_ = nullptr;
}

void TrayIcon::Icon(HICON icon) {
  icon_ = icon;
  notify_data_.hIcon = icon;
  if (visible_) Notify(NIM_MODIFY);
}

std::u16string TrayIcon::ToolTipText() const { return TipText(tip_); }

void TrayIcon::ToolTipText(std::u16string_view text) {
  tip_ = TipField(text);
  CopyTip(tip_, notify_data_.szTip);
  if (visible_) Notify(NIM_MODIFY);
}

void TrayIcon::Visible(bool visible) {
  if (visible) {
    AddIcon(window_);
  } else {
    DeleteIcon();
  }
}

bool TrayIcon::AddIcon(HWND window) {
  if (notify_data_.hIcon == nullptr) return false;
  window_ = window;
  notify_data_.hWnd = window;
  const bool added = Notify(NIM_ADD);
  HookTrayMessages(*this);
  visible_ = true;
  return added;
}

void TrayIcon::DeleteIcon() {
  Notify(NIM_DELETE);
  UnhookTrayMessages(*this);
  visible_ = false;
}

void TrayIcon::PopupMenu(HWND owner, HMENU menu, UINT default_item) {
  SetForegroundWindow(owner);
  const UINT previous_default = GetMenuDefaultItem(menu, FALSE, 0);
  if (default_item != 0) SetMenuDefaultItem(menu, default_item, FALSE);
  POINT pointer{};
  GetCursorPos(&pointer);
  TrackPopupMenu(menu, 0, pointer.x, pointer.y, 0, owner, nullptr);
  if (default_item != 0) SetMenuDefaultItem(menu, previous_default, FALSE);
  PostMessageA(window_, WM_NULL, 0, 0);
}

std::intptr_t TrayIcon::WindowProc(HWND, std::uint32_t iMsg, std::uintptr_t, std::intptr_t lParam) {
  if (iMsg == kTrayCallbackMessage) return TrayMouseMessage(lParam, double_click_seen_, holder_);
  // The shell has rebuilt the notification area and forgotten the icon.
  if (taskbar_created_message_ != 0 && iMsg == taskbar_created_message_) {
    if (visible_) AddIcon(window_);
    return 0;
  }
  return -1;
}

bool TrayIcon::Notify(DWORD message) {
  // cbSize tells the shell to read only the first layout, so the shorter structure can stand in
  // for NOTIFYICONDATAA.
  return notify_(message, reinterpret_cast<PNOTIFYICONDATAA>(&notify_data_)) != FALSE;
}

}  // namespace sorane
