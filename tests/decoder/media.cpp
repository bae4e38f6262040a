/*
 * Supplies the decoder tests with their input: whole files read or written, the table of expected
 * results, and tags built byte by byte. The builders nest: text is encoded first, wrapped in a
 * frame, the frame in a tag, and Cat then puts the tag before or after the audio. The code does
 * its own encoding and uses none of the decoder's, so an error in the parser cannot hide in its
 * test data. Media paths are relative, so the tests depend on the working directory.
 */
#include "media.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

namespace vbmp3::test {

std::string MediaPath(const std::string& name) { return "media/" + name + ".mp3"; }

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  // A file that cannot be opened gives the same empty result as an empty file, so callers check
  // for empty where the content matters.
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    std::uint8_t buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    std::fclose(f);
  }
  return bytes;
}

bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // The close comes first in the condition so that it happens even after a short write. It is
  // checked as well, because buffered bytes may reach the disk only then.
  return std::fclose(f) == 0 && ok;
}

const std::map<std::string, Expected>& ExpectedMedia() {
  // Read once, on the first call, and shared afterwards. Without the file the table is empty, and
  // a line that does not parse is skipped; if a name occurs twice, the later row counts.
  static const std::map<std::string, Expected> table = [] {
    std::map<std::string, Expected> t;
    std::ifstream in("media/expect.txt");
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream row(line);
      std::string name;
      Expected e;
      if (row >> name >> e.samples >> e.rate >> e.channels) t[name] = e;
    }
    return t;
  }();
  return table;
}

std::vector<std::uint8_t> Synchsafe(std::uint32_t v) {
  // Seven bits go into each byte, so the top bit is always clear: 300 = 2 * 128 + 44 becomes 00 00
  // 02 2C. Bits above the 28th are lost.
  return {static_cast<std::uint8_t>((v >> 21) & 0x7F), static_cast<std::uint8_t>((v >> 14) & 0x7F),
          static_cast<std::uint8_t>((v >> 7) & 0x7F), static_cast<std::uint8_t>(v & 0x7F)};
}

std::vector<std::uint8_t> Be32(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
          static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

std::vector<std::uint8_t> Utf16Le(const std::u16string& s, bool bom) {
  std::vector<std::uint8_t> out;
  if (bom) out = {0xFF, 0xFE};
  for (char16_t c : s) {
    out.push_back(static_cast<std::uint8_t>(c & 0xFF));
    out.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  return out;
}

std::vector<std::uint8_t> Utf16Be(const std::u16string& s, bool bom) {
  std::vector<std::uint8_t> out;
  if (bom) out = {0xFE, 0xFF};
  for (char16_t c : s) {
    out.push_back(static_cast<std::uint8_t>(c >> 8));
    out.push_back(static_cast<std::uint8_t>(c & 0xFF));
  }
  return out;
}

std::vector<std::uint8_t> TextFrame(int major, const std::string& id, std::uint8_t encoding,
                                    const std::vector<std::uint8_t>& text, std::uint16_t flags) {
  std::vector<std::uint8_t> data{encoding};
  data.insert(data.end(), text.begin(), text.end());
  std::vector<std::uint8_t> f(id.begin(), id.end());
  // The size includes the encoding byte: a text of one byte gives 2.
  const auto n = static_cast<std::uint32_t>(data.size());
  if (major == 2) {
    f.insert(f.end(), {static_cast<std::uint8_t>(n >> 16), static_cast<std::uint8_t>(n >> 8),
                       static_cast<std::uint8_t>(n)});
  } else {
    // Version 2.4 sizes are synchsafe, 2.3 sizes plain. They differ from 128 upwards: 201 is 00 00
    // 01 49 in the first form and 00 00 00 C9 in the second.
    auto size = major == 4 ? Synchsafe(n) : Be32(n);
    f.insert(f.end(), size.begin(), size.end());
    f.push_back(static_cast<std::uint8_t>(flags >> 8));
    f.push_back(static_cast<std::uint8_t>(flags));
  }
  f.insert(f.end(), data.begin(), data.end());
  return f;
}

std::vector<std::uint8_t> Id3v2Tag(int major, std::uint8_t flags,
                                   const std::vector<std::uint8_t>& body, std::size_t padding) {
  std::vector<std::uint8_t> tag{'I', 'D', '3', static_cast<std::uint8_t>(major), 0, flags};
  // Counts the body and the padding, but neither the 10 header bytes nor the footer.
  auto size = Synchsafe(static_cast<std::uint32_t>(body.size() + padding));
  tag.insert(tag.end(), size.begin(), size.end());
  tag.insert(tag.end(), body.begin(), body.end());
  tag.insert(tag.end(), padding, 0);
  // Flag 0x10 announces a footer, which repeats the header with its letters reversed so that a tag
  // can be found from its end.
  if (major == 4 && (flags & 0x10)) {
    tag.insert(tag.end(), {'3', 'D', 'I', 4, 0, flags});
    tag.insert(tag.end(), size.begin(), size.end());
  }
  return tag;
}

std::vector<std::uint8_t> Id3v1Tag(const std::string& title, const std::string& artist) {
  std::vector<std::uint8_t> tag(128, 0);
  std::memcpy(tag.data(), "TAG", 3);
  // Each field has 30 bytes. Longer text is cut there and has no NUL after it; shorter text is
  // followed by the zeros already in the tag.
  std::memcpy(tag.data() + 3, title.data(), std::min<std::size_t>(30, title.size()));
  std::memcpy(tag.data() + 33, artist.data(), std::min<std::size_t>(30, artist.size()));
  tag[127] = 255;
  return tag;
}

std::vector<std::uint8_t> ApeTag(bool with_header) {
  // One item "Title=x": 4-byte length, 4-byte flags, key, NUL, value.
  std::vector<std::uint8_t> item{1, 0, 0, 0, 0, 0, 0, 0, 'T', 'i', 't', 'l', 'e', 0, 'x'};
  auto block = [&](bool header) {
    std::vector<std::uint8_t> b{'A', 'P', 'E', 'T', 'A', 'G', 'E', 'X', 0xD0, 0x07, 0, 0};
    // The size covers the item and the footer but not the header: 15 + 32 = 47 in both blocks.
    const auto size = static_cast<std::uint32_t>(item.size() + 32);
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
    b.insert(b.end(), {1, 0, 0, 0});  // one item
    // The top bit says that the tag has a header; 0x20000000 marks the block that is the header
    // itself.
    std::uint32_t flags = (with_header ? 0x80000000u : 0) | (header ? 0x20000000u : 0);
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(flags >> (8 * i)));
    b.insert(b.end(), 8, 0);
    return b;
  };
  std::vector<std::uint8_t> tag;
  if (with_header) tag = block(true);
  tag.insert(tag.end(), item.begin(), item.end());
  auto footer = block(false);
  tag.insert(tag.end(), footer.begin(), footer.end());
  return tag;
}

std::vector<std::uint8_t> Unsynchronise(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::uint8_t> out;
  for (std::uint8_t b : bytes) {
    out.push_back(b);
    // The zero is added after every 0xFF, whatever follows, so FF FB becomes FF 00 FB and no
    // longer looks like a frame sync.
    if (b == 0xFF) out.push_back(0);
  }
  return out;
}

std::vector<std::uint8_t> Cat(std::initializer_list<std::vector<std::uint8_t>> parts) {
  std::vector<std::uint8_t> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

std::vector<std::uint8_t> RandomBytes(std::size_t n, std::uint32_t seed) {
  // The standard fixes the output of mt19937, so a given seed yields the same bytes on every run
  // and platform, and a failure can be repeated.
  std::mt19937 rng(seed);
  std::vector<std::uint8_t> out(n);
  for (auto& b : out) b = static_cast<std::uint8_t>(rng());
  return out;
}

}  // namespace vbmp3::test
