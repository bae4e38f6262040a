#include "playlist/list_file.h"

#include <cstring>

#include "playlist/adders.h"

namespace sorane {

bool LineReader::Fill() {
  if (failed_ || at_end_) return false;
  const std::ptrdiff_t got = source_.Read(buffer_, sizeof buffer_);
  if (got < 0) {
    failed_ = true;
    return false;
  }
  if (got == 0) {
    at_end_ = true;
    return false;
  }
  begin_ = 0;
  end_ = static_cast<std::size_t>(got);
  return true;
}

LineReader::Result LineReader::Next(std::string& line) {
  line.clear();
  bool any = false;  // something read for this line, even if only its line end
  for (;;) {
    if (begin_ == end_ && !Fill()) break;
    any = true;
    const char* from = buffer_ + begin_;
    const std::size_t size = end_ - begin_;
    const void* cr = std::memchr(from, '\r', size);
    if (!cr) {
      line.append(from, size);
      begin_ = end_;
      continue;
    }
    const std::size_t length = static_cast<std::size_t>(static_cast<const char*>(cr) - from);
    line.append(from, length);
    begin_ += length + 1;
    // An LF right after the CR belongs to the line end, even across a refill. A failure
    // while looking for it is reported with the next line, not this one.
    if (begin_ == end_) Fill();
    if (begin_ < end_ && buffer_[begin_] == '\n') ++begin_;
    return Result::kLine;
  }
  if (failed_) return Result::kFailed;
  return any ? Result::kLine : Result::kEnd;
}

void ReadPlaylist(ByteReader& source, const TextCodec& codec, const FileExistence& existence,
                  Playlist& playlist) {
  Playlist::Batch batch(playlist);
  LineReader reader(source);
  std::string bytes;
  while (reader.Next(bytes) == LineReader::Result::kLine) {
    // An empty line has no display name either, so it ends the reading here as well. A line
    // whose file cannot be looked at (a share not connected, a name too long) is passed
    // over like a missing file: ending there would lose every later entry at the next exit.
    switch (AddListedTrack(playlist, codec.decode(bytes), existence)) {
      case AddOutcome::kAdded:
      case AddOutcome::kRefused:
      case AddOutcome::kFailed:
        continue;
      case AddOutcome::kNoName:
      case AddOutcome::kFull:
        return;
    }
  }
}

bool WritePlaylist(const Playlist& playlist, const TextCodec& codec, ByteWriter& sink) {
  // A 32-bit counter: one past a full playlist is 32768, which no 16-bit index reaches.
  const int count = playlist.PathCount();
  std::string line;
  for (int i = 0; i <= count; ++i) {
    line = i < count ? codec.encode(playlist.Path(static_cast<std::int16_t>(i))) : std::string();
    line += "\r\n";
    if (!sink.Write(line)) return false;
  }
  return true;
}

}  // namespace sorane
