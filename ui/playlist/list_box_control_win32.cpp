#include "ui/playlist/list_box_control_win32.h"

#include <algorithm>

#include "core/ansi_win32.h"

namespace sorane {
namespace {

std::int16_t ToIndex(LRESULT value) {
  if (value < 0) return -1;  // LB_ERR
  return static_cast<std::int16_t>(std::min<LRESULT>(value, INT16_MAX));
}

}  // namespace

void ListBoxControl::AddItem(const std::u16string& text) {
  // Inserting at -1 appends even if the list box was created sorted.
  SendMessageW(hwnd_, LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(W(text)));
}

void ListBoxControl::RemoveItem(std::int16_t index) {
  SendMessageW(hwnd_, LB_DELETESTRING, static_cast<WPARAM>(index), 0);
}

void ListBoxControl::Clear() { SendMessageW(hwnd_, LB_RESETCONTENT, 0, 0); }

std::int16_t ListBoxControl::ListCount() const {
  return std::max<std::int16_t>(0, ToIndex(SendMessageW(hwnd_, LB_GETCOUNT, 0, 0)));
}

std::u16string ListBoxControl::List(std::int16_t index) const {
  if (index < 0) return {};
  const LRESULT length = SendMessageW(hwnd_, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length == LB_ERR) return {};
  std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
  const LRESULT got = SendMessageW(hwnd_, LB_GETTEXT, static_cast<WPARAM>(index),
                                   reinterpret_cast<LPARAM>(text.data()));
  text.resize(got == LB_ERR ? 0 : static_cast<std::size_t>(got));
  return text;
}

std::int16_t ListBoxControl::ListIndex() const {
  // A list box keeps a caret at item 0 even while it is empty; no item means no focus.
  if (ListCount() == 0) return -1;
  const LONG_PTR style = GetWindowLongPtrW(hwnd_, GWL_STYLE);
  if (style & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) {
    return ToIndex(SendMessageW(hwnd_, LB_GETCARETINDEX, 0, 0));
  }
  return ToIndex(SendMessageW(hwnd_, LB_GETCURSEL, 0, 0));
}

bool ListBoxControl::Selected(std::int16_t index) const {
  return index >= 0 && SendMessageW(hwnd_, LB_GETSEL, static_cast<WPARAM>(index), 0) > 0;
}

void ListBoxControl::BeginUpdate() {
  if (updates_++ > 0) return;
  redraw_held_ = (GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_VISIBLE) != 0;
  if (redraw_held_) SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
}

void ListBoxControl::EndUpdate() {
  if (updates_ == 0 || --updates_ > 0) return;
  if (!redraw_held_) return;
  redraw_held_ = false;
  SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(hwnd_, nullptr, TRUE);
}

}  // namespace sorane
