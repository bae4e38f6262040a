#pragma once
// A text cut at a delimiter into an ordered list of pieces, numbered from 1.
// Nothing empties the list but Remove, so each split is done with a fresh object.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sorane {

class TextPieces {
 public:
  // Appends the pieces: an empty text gives one empty piece, a text ending in the delimiter
  // an empty last piece. An empty delimiter finds nothing, so the whole text is one piece.
  void SplitText(std::u16string_view text, std::u16string_view delimiter);
  // "" outside 1..Count().
  std::u16string Item(std::int32_t index) const;
  std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
  // Remove and Add are kept as part of the split list's surface; no caller in the player.
  // Does nothing outside 1..Count().
  void Remove(std::int32_t index);
  void Add(std::u16string item) { items_.push_back(std::move(item)); }

 private:
  std::vector<std::u16string> items_;
};

}  // namespace sorane
