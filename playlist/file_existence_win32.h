#pragma once
// The existence test: the path goes to the directory search as a pattern, in the ANSI code
// page, and counts as existing when an ordinary file matches: not a folder, not hidden, not
// a system file. A wildcard pattern exists when any ordinary file matches it.
#include <string>
#include <string_view>

#include "playlist/existence.h"

namespace sorane {

Existence TestFileExists(std::u16string_view path);

class FindFileExistence final : public FileExistence {
 public:
  Existence Check(const std::u16string& path) const override { return TestFileExists(path); }
};

}  // namespace sorane
