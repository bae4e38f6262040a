#include "ui/holder_window.h"

#include "ui/control_ids.h"
#include "ui/controls.h"

namespace sorane {

bool HolderWindow::Create() {
  if (!CreateBorderless(L"SoraneForm4", L"Form4", 100, 100, nullptr)) return false;
  // Single selection, never sorted: items stay in the order they were added.
  CreateChild(hwnd(), ids::kList1, L"LISTBOX", L"", LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
              {0, 0, 1500, 1500});
  return true;
}

HWND HolderWindow::List1() const { return GetDlgItem(hwnd(), ids::kList1); }

}  // namespace sorane
