#pragma once
// TrayIcon: one icon in the notification area, with the tooltip and the mouse events of the
// shell's notifications (Windows only). The icon is identified to the shell by the window
// given to AddIcon and the object's own address, so an object never moves or copies. It
// receives its notifications through tray_message_hook, which hooks that window; the holder gets
// them as TrayEvents. The object does not own the icon picture it is given.
#include <windows.h>

#include <shellapi.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/tray/tray_hook_registry.h"
#include "ui/tray/tray_events.h"
#include "ui/tray/tray_tip.h"

namespace sorane {

// NOTIFYICONDATA in its first layout, 88 bytes, the form every shell accepts.
struct NotifyIconDataV1 {
  DWORD cbSize;
  HWND hWnd;
  UINT uID;
  UINT uFlags;
  UINT uCallbackMessage;
  HICON hIcon;
  CHAR szTip[kTipChars];
};
static_assert(sizeof(NotifyIconDataV1) == 88);

class TrayIcon final : public TrayHookTarget {
 public:
  using ShellNotify = BOOL(WINAPI*)(DWORD dwMessage, PNOTIFYICONDATAA lpData);

  // `notify` is Shell_NotifyIconA; tests put a recorder in its place.
  explicit TrayIcon(TrayEvents& holder, ShellNotify notify = &Shell_NotifyIconA);
  // Removes the icon if it is shown and gives the window its own procedure back.
  ~TrayIcon();
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;

  std::intptr_t PreWndProcAddress() const override { return previous_procedure_; }
  void PreWndProcAddress(std::intptr_t address) override { previous_procedure_ = address; }
  HWND hWnd() const override { return window_; }

  HICON Icon() const { return icon_; }
  void Icon(HICON icon);
  std::u16string ToolTipText() const;
  void ToolTipText(std::u16string_view text);
  bool Visible() const { return visible_; }
  void Visible(bool visible);

  // False, doing nothing, while no icon picture has been given. False too when the shell
  // refused the icon (its notification area not there yet); the icon then still counts as
  // shown, so that the shell's TaskbarCreated, once it is there, adds it.
  bool AddIcon(HWND window);
  void DeleteIcon();

  // A popup menu that a click on a notification-area icon opens does not close when the
  // user clicks elsewhere unless its owner is the foreground window while it runs, and the
  // owner gets a message right after it. This shows `menu` at the pointer, owned by
  // `owner`, which receives the chosen item as WM_COMMAND; `default_item` (a command id, 0
  // for none) is drawn as the default item for this one popup.
  void PopupMenu(HWND owner, HMENU menu, UINT default_item = 0);

  std::intptr_t WindowProc(HWND hWnd, std::uint32_t iMsg, std::uintptr_t wParam,
                           std::intptr_t lParam) override;

  const NotifyIconDataV1& NotifyData() const { return notify_data_; }

 private:
  // The shell's answer: true when it took the change.
  bool Notify(DWORD message);

  TrayEvents& holder_;
  ShellNotify notify_;
  std::intptr_t previous_procedure_ = 0;
  NotifyIconDataV1 notify_data_{};
  std::u16string tip_;
  HICON icon_ = nullptr;
  bool visible_ = false;
  UINT taskbar_created_message_ = 0;
  HWND window_ = nullptr;
  bool double_click_seen_ = false;
};

}  // namespace sorane
