#pragma once
// Whether a path names an ordinary file. The answer comes from the file system, so the
// window-free code is handed a test rather than making one.
#include <string>

namespace sorane {

enum class Existence {
  kExists,
  kMissing,  // no ordinary file: nothing there, a folder, a hidden or a system file
  kFailed,   // the search itself could not be made (a bad name, a device not ready)
};

class FileExistence {
 public:
  virtual ~FileExistence() = default;
  virtual Existence Check(const std::u16string& path) const = 0;
};

}  // namespace sorane
