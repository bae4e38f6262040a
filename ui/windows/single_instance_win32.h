#pragma once
// Detects another running copy of the player. The guard is held for the whole run.
#include "core/handles_win32.h"

namespace sorane {

class SingleInstance {
 public:
  // True when no other copy holds the guard; this object then holds it.
  bool Acquire();

 private:
  UniqueKernelHandle mutex_;
};

}  // namespace sorane
