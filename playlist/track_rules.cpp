/*
 * Finds the track extension in a path and cuts the shown name out of it, working on the text
 * alone.
 */
#include "playlist/track_rules.h"

namespace sorane {

std::size_t FindTrackText(std::u16string_view path) {
  auto at = path.find(u".mp3");
  if (at == std::u16string_view::npos) at = path.find(u".MP3");
  // find counts from 0, so a match at 4 returns 5 and 0 can mean none.
  return at == std::u16string_view::npos ? 0 : at + 1;
}

std::optional<std::u16string> FormDisplayName(std::u16string_view path) {
  const auto slash = path.rfind(u'\\');
  const std::size_t after = slash == std::u16string_view::npos ? 0 : slash + 1;
  const std::size_t tail = path.size() - after;
  if (tail < 4) return std::nullopt;
  return std::u16string(path.substr(after, tail - 4));
}

std::u16string CutDisplayName(std::u16string name, std::size_t position) {
  // For "longname" and position 5, the first 8 - 5 = 3 characters go.
  if (position < name.size()) name.erase(0, name.size() - position);
  return name;
}

}  // namespace sorane
