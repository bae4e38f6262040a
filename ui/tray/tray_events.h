#pragma once
// The events a tray icon raises to its holder, from the shell's mouse notifications.
// Button: 1 left, 2 right, 4 middle. The holder overrides the ones it handles.
#include <cstdint>

namespace sorane {

class TrayEvents {
 public:
  virtual void Click() {}
  virtual void DblClick() {}
  virtual void MouseDown(std::int16_t Button) { static_cast<void>(Button); }
  virtual void MouseUp(std::int16_t Button) { static_cast<void>(Button); }
  virtual void MouseMove() {}

 protected:
  ~TrayEvents() = default;
};

}  // namespace sorane
