#pragma once
// Kept-path answers for the adders, in place of the file system's short names.
#include <optional>
#include <string>
#include <string_view>

namespace sorane::test {

// Every path can be spelt as it stands.
inline std::optional<std::u16string> KeptAsGiven(std::u16string_view path) {
  return std::u16string(path);
}

// A file system with short names for two files and none for the third, as a volume has
// them for names outside the ANSI code page.
inline std::optional<std::u16string> KeptLikeAVolume(std::u16string_view path) {
  if (path == u"C:\\K-pop\\06 한국어 노래.mp3") return u"C:\\K-pop\\06D6A2~1.MP3";
  if (path == u"C:\\Björk\\Jóga.mp3") return u"C:\\BJRK~1\\JGA~1.MP3";
  if (path == u"C:\\Björk\\Hyperballad.mp3") return u"C:\\BJRK~1\\Hyperballad.mp3";
  if (path == u"C:\\Björk\\é.Mp3") return u"C:\\BJRK~1\\E~1.MP3";
  if (path.find(u"🎵") != std::u16string_view::npos) return std::nullopt;
  return std::u16string(path);
}

}  // namespace sorane::test
