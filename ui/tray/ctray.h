#pragma once
// CTray: one icon in the notification area, with the tooltip and the mouse events of the
// shell's notifications (Windows only). The icon is identified to the shell by the window
// given to AddIcon and the object's own address, so an object never moves or copies. It
// receives its notifications through mdlSubClass, which hooks that window; the holder gets
// them as TrayEvents. The object does not own the icon picture it is given.
#include <windows.h>

#include <shellapi.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/tray/subclass_registry.h"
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

class CTray final : public SubClassTarget {
 public:
  using ShellNotify = BOOL(WINAPI*)(DWORD dwMessage, PNOTIFYICONDATAA lpData);

  // `notify` is Shell_NotifyIconA; tests put a recorder in its place.
  explicit CTray(TrayEvents& holder, ShellNotify notify = &Shell_NotifyIconA);
  // Removes the icon if it is shown and gives the window its own procedure back.
  ~CTray();
  CTray(const CTray&) = delete;
  CTray& operator=(const CTray&) = delete;

  std::intptr_t PreWndProcAddress() const override { return PreWndProcAddress_; }
  void PreWndProcAddress(std::intptr_t address) override { PreWndProcAddress_ = address; }
  HWND hWnd() const override { return window_; }

  HICON Icon() const { return icon_; }
  void Icon(HICON NewIcon);
  std::u16string ToolTipText() const;
  void ToolTipText(std::u16string_view NewToolTipText);
  bool Visible() const { return visible_; }
  void Visible(bool NewVisible);

  // False, doing nothing, while no icon picture has been given.
  bool AddIcon(HWND hWnd);
  void DeleteIcon();

  // A popup menu that a click on a notification-area icon opens does not close when the
  // user clicks elsewhere unless its owner is the foreground window while it runs, and the
  // owner gets a message right after it. This shows `ViewMenu` at the pointer, owned by
  // `OwnerForm`, which receives the chosen item as WM_COMMAND; `DefaultMenu` (a command
  // id, 0 for none) is drawn as the default item for this one popup.
  void PopupMenu(HWND OwnerForm, HMENU ViewMenu, UINT DefaultMenu = 0);

  std::intptr_t WindowProc(HWND hWnd, std::uint32_t iMsg, std::uintptr_t wParam,
                           std::intptr_t lParam) override;

  const NotifyIconDataV1& NotifyData() const { return NotifyData_; }

 private:
  void Notify(DWORD message);

  TrayEvents& holder_;
  ShellNotify notify_;
  std::intptr_t PreWndProcAddress_ = 0;
  NotifyIconDataV1 NotifyData_{};
  std::u16string tip_;
  HICON icon_ = nullptr;
  bool visible_ = false;
  UINT TaskbarCreatedMsg_ = 0;
  HWND window_ = nullptr;
  bool DblClickSeen_ = false;
};

}  // namespace sorane
