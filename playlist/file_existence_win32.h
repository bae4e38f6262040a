#pragma once
// The existence test: the path goes to the directory search as a pattern, in the ANSI code
// page, and counts as existing when an ordinary file matches: not a folder, not hidden, not
// a system file. A wildcard pattern exists when any ordinary file matches it.
#include <optional>
#include <string>
#include <string_view>

#include "playlist/existence.h"

namespace sorane {

// The answer of the directory search. A path that can match only itself takes it from the
// path's attributes where they are sure to agree, without reading the folder: under Wine a
// search costs ~220 µs per path and the attributes ~15 µs.
Existence TestFileExists(std::u16string_view path);

// The two ways of asking, each on its own. The attributes answer only when the name is
// there or its folder holds no such name; nothing otherwise.
Existence SearchFileExists(std::u16string_view path);
std::optional<Existence> AttributesFileExist(std::u16string_view path);
// Whether the directory search could take the path for a pattern that matches other names.
bool MayMatchOtherNames(std::u16string_view path);

class FindFileExistence final : public FileExistence {
 public:
  Existence Check(const std::u16string& path) const override { return TestFileExists(path); }
};

}  // namespace sorane
