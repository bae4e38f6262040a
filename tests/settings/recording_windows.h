#pragma once
// The windows as the settings procedures see them, recording what they are asked to do.
#include <string>
#include <vector>

#include "settings/settings_io.h"

namespace sorane::testing {

class RecordingWindows final : public SettingsWindows {
 public:
  float left = 0;
  float top = 0;
  std::vector<std::string> calls;

  float Left() const override { return left; }
  float Top() const override { return top; }
  void SetLeft(float twips) override {
    left = twips;
    calls.push_back("Left=" + std::to_string(static_cast<int>(twips)));
  }
  void SetTop(float twips) override {
    top = twips;
    calls.push_back("Top=" + std::to_string(static_cast<int>(twips)));
  }
  void Show(PlayerWindow window) override { calls.push_back("Show " + Name(window)); }
  void SetTopmost(PlayerWindow window, bool topmost) override {
    calls.push_back((topmost ? "Topmost " : "Not topmost ") + Name(window));
  }
  void SetMarked(MenuMark mark, bool marked) override {
    static const char* const names[] = {"AlwaysOnTop", "Random", "Repeat"};
    calls.push_back((marked ? "Check " : "Uncheck ") + std::string(names[static_cast<int>(mark)]));
  }
  void SetTicked(OptionBox box, bool ticked) override {
    calls.push_back(std::string(ticked ? "Tick " : "Untick ") +
                    (box == OptionBox::Random ? "Random" : "Repeat"));
  }

 private:
  static std::string Name(PlayerWindow window) {
    static const char* const names[] = {"Main", "Playlist", "Options"};
    return names[static_cast<int>(window)];
  }
};

}  // namespace sorane::testing
