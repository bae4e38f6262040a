#pragma once
// The title line of the main window.
#include <string>
#include <string_view>

namespace sorane {

// title_field is the track's title as the decoder filled it (NUL-padded). A title that is
// empty or has an ordinary space (U+0020) among its first two characters is not trusted
// and the entry's display name is shown whole instead; otherwise at most the first 20
// characters of the title. Either way the line starts with one space.
std::u16string TitleLine(std::u16string_view title_field, std::u16string_view display_name);

}  // namespace sorane
