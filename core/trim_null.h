#pragma once
// Text fields of the decoder's records are NUL-padded to a fixed size.
#include <string>
#include <string_view>

namespace sorane {

// The characters before the first NUL, or the whole text when it holds none.
std::u16string TrimNull(std::u16string_view text);

}  // namespace sorane
