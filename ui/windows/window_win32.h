#pragma once
// Base of the player's top-level windows: one class per window, one static window procedure
// that binds the object at WM_NCCREATE and forwards every message to it.
#include <windows.h>

#include "ui/windows/control_focus_win32.h"
#include "ui/windows/controls_win32.h"
#include "ui/layout/geometry.h"
#include "ui/windows/window_events_win32.h"

namespace sorane {

class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  // A window must be destroyed while its object is whole, or its own WM_DESTROY handling
  // never runs: every class that ends a hierarchy destroys it in its own destructor.
  virtual ~Window();

  HWND hwnd() const { return hwnd_; }
  bool Visible() const { return hwnd_ && IsWindowVisible(hwnd_); }
  // Shows the window and makes it the active one, as a form's Show does.
  void Show() const { ShowWindow(hwnd_, SW_SHOW); }
  void Hide() const { ShowWindow(hwnd_, SW_HIDE); }
  void Destroy();
  // The top left corner on the screen, in pixels.
  PixelPoint PixelPosition() const;
  void MoveTo(PixelPoint where) const;

 protected:
  // Registers the class on first use and creates a borderless window of the given outer
  // size in pixels; it starts hidden.
  bool CreateBorderless(const wchar_t* class_name, const wchar_t* title, int width, int height,
                        HICON icon);
  virtual LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Default(UINT message, WPARAM wparam, LPARAM lparam) {
    return DefWindowProcW(hwnd_, message, wparam, lparam);
  }

 private:
  static LRESULT CALLBACK StaticWindowProc(HWND hwnd, UINT message, WPARAM wparam,
                                           LPARAM lparam) noexcept;
  static LRESULT Dispatch(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  HWND hwnd_ = nullptr;
};

// A borderless window whose background is its picture, and whose background presses are
// told by button: 1 left, 2 right, 4 middle. The window never keeps the keyboard focus
// itself: it hands it on to one of its controls. Its WM_COMMAND is taken apart here, once
// for all three windows: a popup menu's choice runs its command, a control's notification
// goes to OnControl.
class PictureWindow : public Window {
 public:
  explicit PictureWindow(WindowEvents& events) : events_(events) {}
  // The scale the window is drawn at, in dots per inch: its size, its controls' places and
  // fonts, its picture and lines all follow it.
  int dpi() const { return dpi_; }
  // Lays the window out again at a new scale; false when its picture could not be made.
  bool SetScale(int dpi);

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  virtual void OnBackgroundPress(int button) = 0;
  // A notification `code` (BN_CLICKED, LBN_DBLCLK, ...) from the child control `id`.
  virtual void OnControl(int id, int code) = 0;
  // Sizes and places the window's controls, makes their fonts and the picture surface for
  // the scale; called once the window is created, and again whenever the scale changes.
  virtual bool LayOut(int dpi) = 0;
  // The window's outer size, given in twips, at the scale `dpi`; for LayOut, which redraws
  // the window once it is done.
  void SetSize(float width, float height, int dpi) const;
  PictureSurface surface_;
  WindowEvents& events_;

 private:
  ControlFocus focus_;
  int dpi_ = 0;  // not laid out yet
};

// Sets the font of a control, and hands the one it replaces to `keep`, so that the control is
// never left holding a deleted font.
void SetControlFont(HWND control, UniqueFont& keep, UniqueFont font);

// The button a WM_xBUTTONDOWN message stands for (1 left, 2 right, 4 middle), else 0.
int MouseButtonOf(UINT message);

// Lets the system run its interactive move loop as if the title bar had been pressed; it
// returns when the button is released, with the window at its new place. A click whose
// button is already up moves nothing.
void DragWithMouse(HWND hwnd);

}  // namespace sorane
