#include "core/title_rule.h"

#include <cstddef>

#include "core/trim_null.h"

namespace sorane {
namespace {

constexpr std::size_t kMaxTitleCharacters = 20;

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Length in code units of the first `count` characters; a surrogate pair is one character,
// so a cut never leaves half of one behind.
std::size_t PrefixUnits(std::u16string_view text, std::size_t count) {
  std::size_t units = 0;
  for (std::size_t taken = 0; taken < count && units < text.size(); ++taken) {
    const bool pair =
        IsHighSurrogate(text[units]) && units + 1 < text.size() && IsLowSurrogate(text[units + 1]);
    units += pair ? 2 : 1;
  }
  return units;
}

}  // namespace

std::u16string TitleLine(std::u16string_view title_field, std::u16string_view display_name) {
  const std::u16string title = TrimNull(title_field);
  const std::u16string_view head = std::u16string_view(title).substr(0, PrefixUnits(title, 2));
  std::u16string line = u" ";
  if (head.empty() || head.find(u' ') != std::u16string_view::npos) {
    line += display_name;
  } else {
    line += std::u16string_view(title).substr(0, PrefixUnits(title, kMaxTitleCharacters));
  }
  return line;
}

}  // namespace sorane
