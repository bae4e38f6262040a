/*
 * Cuts a text at each delimiter from left to right and keeps the pieces for access by number.
 */
#include "playlist/split.h"

namespace sorane {

void TextPieces::SplitText(std::u16string_view text, std::u16string_view delimiter) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t pos =
        delimiter.empty() ? std::u16string_view::npos : text.find(delimiter, start);
    if (pos == std::u16string_view::npos) {
      items_.emplace_back(text.substr(start));
      return;
    }
    items_.emplace_back(text.substr(start, pos - start));
    // Cutting "a,,b" at "," gives "a", "" and "b". After a closing delimiter start equals
    // text.size(), which substr accepts.
    start = pos + delimiter.size();
  }
}

std::u16string TextPieces::Item(std::int32_t index) const {
  if (index < 1 || index > Count()) return {};
  return items_[static_cast<std::size_t>(index - 1)];
}

void TextPieces::Remove(std::int32_t index) {
  if (index < 1 || index > Count()) return;
  items_.erase(items_.begin() + (index - 1));
}

}  // namespace sorane
