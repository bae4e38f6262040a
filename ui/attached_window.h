#pragma once
// What the playlist window and the options strip have in common: each hangs on an edge of
// the main window, returns there whenever it becomes active or is dragged away, and is
// switched on and off by a button of the main window.
#include "ui/controls.h"
#include "ui/layout/geometry.h"
#include "ui/window.h"

namespace sorane {

class Application;

class AttachedWindow : public PictureWindow {
 public:
  explicit AttachedWindow(Application& app) : app_(app) {}
  void Move(TwipsPoint where);
  void Dock();
  // Load handler: an attached window created while always-on-top is checked joins the
  // topmost group.
  void Form_Load();

 protected:
  virtual TwipsPoint DockedPosition() const = 0;
  // The window system asked to close the window (Alt+F4): act as its switch would.
  virtual void CloseRequested() = 0;
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void Form_MouseDown(int button) override;

  Application& app_;
};

}  // namespace sorane
