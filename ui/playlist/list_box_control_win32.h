#pragma once
// A list box as the playlist's list control, through the wide-character messages.
#include <windows.h>

#include "playlist/list_control.h"
#include "playlist/list_updates.h"

namespace sorane {

class ListBoxControl final : public ListControl, public ListUpdates {
 public:
  // The list box must not be sorted: items keep the order in which they were added.
  explicit ListBoxControl(HWND list_box) : hwnd_(list_box) {}

  void AddItem(const std::u16string& text) override;
  void RemoveItem(std::int16_t index) override;
  void Clear() override;
  std::int16_t ListCount() const override;
  std::u16string List(std::int16_t index) const override;
  // The entry with the focus rectangle in a multiple-selection list (selected or not), the
  // selected entry in a single-selection one; -1 when the list is empty or none has it.
  std::int16_t ListIndex() const override;
  bool Selected(std::int16_t index) const override;

  // WM_SETREDRAW around a run of changes. Only a list box that has WS_VISIBLE is touched:
  // turning drawing back on can show a window that was created without it.
  void BeginUpdate() override;
  void EndUpdate() override;

  HWND hwnd() const { return hwnd_; }

 private:
  HWND hwnd_;
  int updates_ = 0;
  bool redraw_held_ = false;
};

}  // namespace sorane
