#pragma once
// Form1: the main window with the time display, the title line and the seven buttons. It
// owns the two timers; the commands behind its controls belong to the application.
#include <string>

#include "ui/controls.h"
#include "ui/layout/geometry.h"
#include "ui/window.h"

namespace sorane {

class Application;

class MainWindow final : public PictureWindow {
 public:
  explicit MainWindow(Application& app) : app_(app) {}
  ~MainWindow() override { Destroy(); }
  bool Create();

  // Left and Top in twips, as the window holds them.
  TwipsPoint Position() const;
  void SetPosition(TwipsPoint where);

  void SetElapsedText(const std::u16string& text);  // Label1
  void SetTotalText(const std::u16string& text);    // Label4
  void SetTitleText(const std::u16string& text);    // Label5
  std::u16string ElapsedText() const;

  void StartTimer1();
  void StopTimer1();
  HICON icon() const { return icon_.get(); }

 private:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnCommand(int id);
  // A press on the window background: left drags the player, right opens the main menu.
  void Form_MouseDown(int button) override;
  // A press on a label, reported by the label's subclass procedure.
  void Label_MouseDown(int id, int button);
  static LRESULT CALLBACK LabelProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                    UINT_PTR id, DWORD_PTR self) noexcept;
  HWND Control(int id) const { return GetDlgItem(hwnd(), id); }

  Application& app_;
  UniqueFont time_font_;
  UniqueFont title_font_;
  UniqueIcon icon_;
};

}  // namespace sorane
