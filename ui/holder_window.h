#pragma once
// Form4: never shown. It holds the hidden list of full paths and the two popup menus.
#include "ui/window.h"

namespace sorane {

class HolderWindow : public Window {
 public:
  bool Create();
  HWND List1() const;
};

}  // namespace sorane
