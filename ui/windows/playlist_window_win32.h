#pragma once
// The playlist window ("Form2") with the visible name list.
#include "ui/windows/attached_window_win32.h"

namespace sorane {

class PlaylistWindow final : public AttachedWindow {
 public:
  using AttachedWindow::AttachedWindow;
  ~PlaylistWindow() override { Destroy(); }
  bool Create();
  HWND NameList() const;

 private:
  PixelPoint DockedPosition(PixelPoint main, int dpi) const override {
    return DockedPlaylistPixels(main, dpi);
  }
  bool LayOut(int dpi) override;
  Command CloseCommand() const override { return Command::TogglePlaylistWindow; }
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  // A double-click in the list plays the focused entry.
  void OnControl(int id, int code) override;
  static LRESULT CALLBACK ChildProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                    UINT_PTR id, DWORD_PTR self) noexcept;

  UniqueFont list_font_;
  UniqueFont heading_font_;
};

}  // namespace sorane
