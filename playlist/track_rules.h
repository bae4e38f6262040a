#pragma once
// Which paths are tracks and what the playlist window shows for them. Positions and lengths
// are counted in UTF-16 code units, from 1, as the rest of the player counts characters.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sorane {

// Position of the first ".mp3" in the path or, when there is none, of the first ".MP3";
// 0 when the path holds neither. Other spellings (".Mp3") are not tracks.
std::size_t FindTrackText(std::u16string_view path);

// The part after the last "\" less the path's last four characters. nullopt when that part
// is shorter than four characters: such a path has no name at all.
std::optional<std::u16string> FormDisplayName(std::u16string_view path);

// Keeps the last `position` characters of the name, `position` being what FindTrackText
// found. Only a ".mp3" standing before the file name can shorten it
// ("D:\a.mp3\longname.mp3" shows "gname").
std::u16string CutDisplayName(std::u16string name, std::size_t position);

}  // namespace sorane
