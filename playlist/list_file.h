#pragma once
// The playlist file: one full path per line in the system ANSI code page, CR LF after every
// line, and one empty line after the last path. Only the Windows side knows the code page
// and the files, so both come in from outside.
#include <cstddef>
#include <string>
#include <string_view>

#include "playlist/existence.h"
#include "playlist/playlist.h"

namespace sorane {

struct TextCodec {
  std::string (*encode)(std::u16string_view text);
  std::u16string (*decode)(std::string_view bytes);
};

class ByteReader {
 public:
  virtual ~ByteReader() = default;
  // Bytes placed in `buffer`; 0 at the end; negative when reading failed.
  virtual std::ptrdiff_t Read(char* buffer, std::size_t size) = 0;
};

class ByteWriter {
 public:
  virtual ~ByteWriter() = default;
  virtual bool Write(std::string_view bytes) = 0;
};

// Lines of a text file: a line ends at CR or at CR LF; a lone LF belongs to the line; a last
// line without a line end is still a line. CR and LF never occur inside a double-byte
// character of the ANSI code pages, so the bytes can be cut before they are converted.
class LineReader {
 public:
  enum class Result { kLine, kEnd, kFailed };

  explicit LineReader(ByteReader& source) : source_(source) {}
  Result Next(std::string& line);

 private:
  bool Fill();  // false at the end or on a failure (then failed_ is set)

  ByteReader& source_;
  char buffer_[64 * 1024];
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool failed_ = false;
  bool at_end_ = false;
};

// Appends the listed tracks whose files exist, after the entries already there. A line
// without a track, naming a missing file or one whose existence cannot be told is skipped;
// an empty line, a line too short for a name, the end of the file, a full playlist and a
// failure to read the file end the reading, and what was appended until then stays.
void ReadPlaylist(ByteReader& source, const TextCodec& codec, const FileExistence& existence,
                  Playlist& playlist);

// Every path of the hidden list and the closing empty line, each followed by CR LF. False as
// soon as the sink fails.
bool WritePlaylist(const Playlist& playlist, const TextCodec& codec, ByteWriter& sink);

}  // namespace sorane
