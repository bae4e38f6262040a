#pragma once
// A tray icon's holder that writes down the events it receives.
#include <string>
#include <vector>

#include "ui/tray/tray_events.h"

namespace sorane::testing {

class RecordingEvents final : public TrayEvents {
 public:
  std::vector<std::string> log;
  void Click() override { log.push_back("Click"); }
  void DblClick() override { log.push_back("DblClick"); }
  void MouseDown(std::int16_t Button) override {
    log.push_back("MouseDown(" + std::to_string(Button) + ")");
  }
  void MouseUp(std::int16_t Button) override {
    log.push_back("MouseUp(" + std::to_string(Button) + ")");
  }
  void MouseMove() override { log.push_back("MouseMove"); }
};

}  // namespace sorane::testing
