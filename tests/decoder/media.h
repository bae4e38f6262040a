#pragma once
// The files make-media.sh writes into media/ beside the test binaries, and hand-built tags.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vbmp3::test {

std::string MediaPath(const std::string& name);  // media/NAME.mp3
std::vector<std::uint8_t> ReadBytes(const std::string& path);
bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

struct Expected {
  std::uint64_t samples = 0;  // what mpg123 decodes, per channel
  int rate = 0;
  int channels = 0;
};
// media/expect.txt by name.
const std::map<std::string, Expected>& ExpectedMedia();

// Pieces of ID3v2 tags.
std::vector<std::uint8_t> Synchsafe(std::uint32_t v);
std::vector<std::uint8_t> Be32(std::uint32_t v);
std::vector<std::uint8_t> Utf16Le(const std::u16string& s, bool bom);
std::vector<std::uint8_t> Utf16Be(const std::u16string& s, bool bom);
// A text frame: ID, size, flags, then the encoding byte and the text.
std::vector<std::uint8_t> TextFrame(int major, const std::string& id, std::uint8_t encoding,
                                    const std::vector<std::uint8_t>& text, std::uint16_t flags = 0);
// A whole tag: header, frames, padding; flags as in the header byte.
std::vector<std::uint8_t> Id3v2Tag(int major, std::uint8_t flags,
                                   const std::vector<std::uint8_t>& body, std::size_t padding = 0);
std::vector<std::uint8_t> Id3v1Tag(const std::string& title, const std::string& artist);
std::vector<std::uint8_t> ApeTag(bool with_header);
// Inserts 0x00 after each 0xFF.
std::vector<std::uint8_t> Unsynchronise(const std::vector<std::uint8_t>& bytes);

std::vector<std::uint8_t> Cat(std::initializer_list<std::vector<std::uint8_t>> parts);
// Deterministic bytes that are no MP3 frames.
std::vector<std::uint8_t> RandomBytes(std::size_t n, std::uint32_t seed);

}  // namespace vbmp3::test
