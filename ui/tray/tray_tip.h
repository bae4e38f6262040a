#pragma once
// The tooltip field of a tray icon: 64 characters, the text, a NUL, then blanks.
#include <cstddef>
#include <string>
#include <string_view>

#include "core/platform_constants.h"

namespace sorane {

inline constexpr std::size_t kTipChars = kTrayTipChars;

// A text of 64 characters or more keeps its first 63, so that the NUL that ends the tip
// for the shell always fits.
std::u16string TipField(std::u16string_view text);

// The text of a tip field: its characters before the first NUL.
std::u16string TipText(std::u16string_view field);

}  // namespace sorane
