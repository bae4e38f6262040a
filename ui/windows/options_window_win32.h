#pragma once
// The options strip ("Form3") with the random and repeat check boxes. The boxes are what
// playback reads; what follows from a change is told to the events as a command.
#include "core/window_parts.h"
#include "ui/windows/attached_window_win32.h"

namespace sorane {

class OptionsWindow final : public AttachedWindow {
 public:
  using AttachedWindow::AttachedWindow;
  ~OptionsWindow() override { Destroy(); }
  bool Create();

  bool Ticked(OptionBox box) const;
  // The box alone, as the button class would set it; no command is run.
  void SetTicked(OptionBox box, bool ticked);

 private:
  PixelPoint DockedPosition(PixelPoint main, int dpi) const override {
    return DockedOptionsPixels(main, dpi);
  }
  bool LayOut(int dpi) override;
  Command CloseCommand() const override { return Command::ToggleOptionsWindow; }
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  // A box changed, by the mouse or the keyboard: its command runs.
  void OnControl(int id, int code) override;
  static LRESULT CALLBACK CheckProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                    UINT_PTR id, DWORD_PTR self) noexcept;

  UniqueFont box_font_;
};

}  // namespace sorane
