#include "player/library_decoder.h"

#include <string_view>

#include "core/win32/ansi.h"

namespace sorane {

bool LibraryDecoder::Open(const std::u16string& path, Opened& info) {
  vbmp3::TrackRecord record{};
  // A lost character would make the library open whatever the "?" form names.
  const std::optional<std::string> ansi_path = ToAnsiExact(path);
  if (!ansi_path) return false;
  const std::int32_t result = library_.vbmp3_open(ansi_path->c_str(), &record);
  if ((result & 0xFFFF) == 0) return false;
  // The field is NUL-padded; converting all of it keeps the NULs, which the title rule cuts.
  info.title = FromAnsi(std::string_view(record.title, sizeof(record.title)));
  info.total_seconds = record.total_seconds;
  return true;
}

}  // namespace sorane
