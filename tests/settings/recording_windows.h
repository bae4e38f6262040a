/*
 * Stands in for the forms when settings are loaded or saved: a save reads the position from it,
 * while a load sets the position and appends a line to one shared list per request, so a test can
 * check both content and order.
 */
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
    // The position is stored as well as recorded, so a later save or check sees it.
    left = twips;
    calls.push_back("Left=" + std::to_string(static_cast<int>(twips)));
  }
  void SetTop(float twips) override {
    top = twips;
    calls.push_back("Top=" + std::to_string(static_cast<int>(twips)));
  }
  void Show(SettingsWindow form) override { calls.push_back("Show " + Name(form)); }
  void MakeTopmost(SettingsWindow form) override { calls.push_back("Topmost " + Name(form)); }
  void SetChecked(MenuMark item) override {
    static const char* const names[] = {"AlwaysOnTop", "Random", "Repeat"};
    // The enum value is the index, so this order must match MenuMark.
    calls.push_back(std::string("Check ") + names[static_cast<int>(item)]);
  }
  void Tick(OptionBox box) override {
    calls.push_back(box == OptionBox::kRandom ? "Tick Random" : "Tick Repeat");
  }

 private:
  static std::string Name(SettingsWindow form) {
    return "Form" + std::to_string(static_cast<int>(form) + 1);
  }
};

}  // namespace sorane::testing
