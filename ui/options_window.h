#pragma once
// Form3: the options strip with the random and repeat check boxes. The boxes are what
// playback reads; their change handlers keep the menu marks and the flags in step.
#include "ui/attached_window.h"

namespace sorane {

class OptionsWindow final : public AttachedWindow {
 public:
  using AttachedWindow::AttachedWindow;
  ~OptionsWindow() override { Destroy(); }
  bool Create();

  int Check1Value() const;  // random play: 1 ticked, 0 not
  int Check2Value() const;  // single-track repeat
  // Assigning a value that differs from the current one runs the box's change handler, as
  // a click would.
  void SetCheck1Value(int value);
  void SetCheck2Value(int value);

 private:
  TwipsPoint DockedPosition() const override;
  void CloseRequested() override;
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void SetValue(int id, int value);
  void Changed(int id);
  static LRESULT CALLBACK CheckProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                    UINT_PTR id, DWORD_PTR self) noexcept;
};

}  // namespace sorane
