/*
 * Keeps one icon in the notification area and turns the shell's mouse messages into TrayEvents.
 * What the shell is to know sits in NotifyData_: a change is written there first, and Notify then
 * sends the whole structure. While the icon is not shown, a new picture or tip is only stored and
 * goes out with the next NIM_ADD. AddIcon needs a picture beforehand and registers the object with
 * mdlSubClass; DeleteIcon takes both steps back.
 */
#include "ui/tray/ctray.h"

#include <cstring>

#include "core/win32/ansi.h"
#include "ui/tray/mdl_subclass.h"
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
    // The limit of 63 keeps a byte for the NUL. After 62 single-byte characters a double-byte one
    // would end at 64, so the copy stops at 62; a lead byte at the very end, without its second
    // byte, is left out too.
    if (next > kTipChars - 1 || next > text.size()) break;
    length = next;
  }
  std::memset(szTip, ' ', kTipChars);
  std::memcpy(szTip, text.data(), length);
  szTip[length] = '\0';
}

}  // namespace

CTray::CTray(TrayEvents& holder, ShellNotify notify) : holder_(holder), notify_(notify) {
  TaskbarCreatedMsg_ = RegisterWindowMessageA("TaskbarCreated");
  NotifyData_.cbSize = sizeof(NotifyIconDataV1);
  NotifyData_.hIcon = nullptr;
  NotifyData_.uCallbackMessage = kTrayCallbackMessage;
  NotifyData_.uFlags = kTrayFlags;
  // The shell tells icons apart by window and uID together, so this value must stay the same from
  // NIM_ADD to NIM_DELETE.
  NotifyData_.uID = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(this));
  tip_ = TipField(u"");
  CopyTip(tip_, NotifyData_.szTip);
}

CTray::~CTray() {
  if (visible_) DeleteIcon();
  mdlSubClass::DeleteSubClass(*this);
  icon_ = nullptr;
}

void CTray::Icon(HICON NewIcon) {
  icon_ = NewIcon;
  NotifyData_.hIcon = NewIcon;
  if (visible_) Notify(NIM_MODIFY);
}

std::u16string CTray::ToolTipText() const { return TipText(tip_); }

void CTray::ToolTipText(std::u16string_view NewToolTipText) {
  tip_ = TipField(NewToolTipText);
  CopyTip(tip_, NotifyData_.szTip);
  if (visible_) Notify(NIM_MODIFY);
}

void CTray::Visible(bool NewVisible) {
  if (NewVisible) {
    AddIcon(window_);
  } else {
    DeleteIcon();
  }
}

bool CTray::AddIcon(HWND hWnd) {
  if (NotifyData_.hIcon == nullptr) return false;
  window_ = hWnd;
  NotifyData_.hWnd = hWnd;
  Notify(NIM_ADD);
  mdlSubClass::AddSubClass(*this);
  visible_ = true;
  return true;
}

void CTray::DeleteIcon() {
  Notify(NIM_DELETE);
  mdlSubClass::DeleteSubClass(*this);
  visible_ = false;
}

void CTray::PopupMenu(HWND OwnerForm, HMENU ViewMenu, UINT DefaultMenu) {
  // Without a foreground owner the menu would stay open when the user clicks elsewhere.
  SetForegroundWindow(OwnerForm);
  // A menu without a default item gives (UINT)-1 here, and passing that back below clears the
  // default again.
  const UINT previous_default = GetMenuDefaultItem(ViewMenu, FALSE, 0);
  if (DefaultMenu != 0) SetMenuDefaultItem(ViewMenu, DefaultMenu, FALSE);
  POINT pointer{};
  GetCursorPos(&pointer);
  TrackPopupMenu(ViewMenu, 0, pointer.x, pointer.y, 0, OwnerForm, nullptr);
  if (DefaultMenu != 0) SetMenuDefaultItem(ViewMenu, previous_default, FALSE);
  PostMessageA(window_, WM_NULL, 0, 0);
}

std::intptr_t CTray::WindowProc(HWND, std::uint32_t iMsg, std::uintptr_t, std::intptr_t lParam) {
  if (iMsg == kTrayCallbackMessage) return TrayMouseMessage(lParam, DblClickSeen_, holder_);
  // The shell has rebuilt the notification area and forgotten the icon.
  if (TaskbarCreatedMsg_ != 0 && iMsg == TaskbarCreatedMsg_) {
    // NIM_MODIFY would find no icon to change, so the stored data is added anew.
    if (visible_) AddIcon(window_);
    return 0;
  }
  return -1;
}

void CTray::Notify(DWORD message) {
  notify_(message, reinterpret_cast<PNOTIFYICONDATAA>(&NotifyData_));
}

}  // namespace sorane
