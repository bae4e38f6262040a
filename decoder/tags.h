#pragma once
// The tags around an MP3 stream: ID3v2 (2.2, 2.3, 2.4) before it, ID3v1 and APE after it.
// Only the title and the artist are read.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "decoder/byte_source.h"

namespace vbmp3 {

// A text as the tag holds it: either bytes meant for the ANSI code page (ISO-8859-1
// frames and ID3v1, which Japanese taggers fill with code page 932) or Unicode text that
// still has to be converted.
struct TagText {
  bool unicode = false;
  std::string ansi;      // when !unicode
  std::u16string utf16;  // when unicode
  bool empty() const { return unicode ? utf16.empty() : ansi.empty(); }
};

struct TagFields {
  std::optional<TagText> title;
  std::optional<TagText> artist;
};

struct Id3v2Header {
  int major = 0;  // 2, 3 or 4
  std::uint8_t flags = 0;
  std::uint32_t body_bytes = 0;
  std::uint64_t total_bytes = 0;  // header, body and footer
};
inline constexpr std::size_t kId3v2HeaderBytes = 10;

// "ID3" header at p (10 bytes), or "3DI" when footer is set (a tag appended at the end).
std::optional<Id3v2Header> ParseId3v2Header(const std::uint8_t* p, bool footer = false);

// Reads title and artist from the tag whose header starts at offset; fields already
// set are kept.
void ReadId3v2(ByteSource& source, std::uint64_t offset, const Id3v2Header& header, TagFields* out);

inline constexpr std::size_t kId3v1Bytes = 128;
// The 128-byte ID3v1 tag at p ("TAG"); fields already set are kept.
bool ReadId3v1(const std::uint8_t* p, TagFields* out);

inline constexpr std::size_t kApeFooterBytes = 32;
// An APE tag footer ("APETAGEX") at p: the bytes of the whole tag, header included.
std::optional<std::uint64_t> ApeTagBytes(const std::uint8_t* footer);

// Text of an ID3v2 text frame (encoding byte first); the first string only.
std::optional<TagText> DecodeTextFrame(const std::uint8_t* p, std::size_t n, int major);

// UTF-8 to UTF-16; ill-formed sequences become U+FFFD.
std::u16string Utf8ToUtf16(const std::uint8_t* p, std::size_t n);

}  // namespace vbmp3
