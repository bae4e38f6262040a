#include "decoder/tags.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "decoder/bytes.h"

namespace vbmp3 {
namespace {

constexpr std::size_t kMaxTextFrame = 64 * 1024;   // a title longer than this is not a title
constexpr std::size_t kMaxWholeTag = 1024 * 1024;  // read at once only for tag-wide unsync

std::uint32_t Synchsafe(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 21) | (std::uint32_t{p[1]} << 14) | (std::uint32_t{p[2]} << 7) |
         p[3];
}

// Undoes unsynchronisation: every 0xFF 0x00 becomes 0xFF.
void RemoveUnsynchronisation(std::vector<std::uint8_t>& bytes) {
  // Works in place, since out never passes i. Skipping the zero keeps it from being examined
  // again: FF 00 00 becomes FF 00, losing one zero only.
  std::size_t out = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[out++] = bytes[i];
    if (bytes[i] == 0xFF && i + 1 < bytes.size() && bytes[i + 1] == 0x00) ++i;
  }
  bytes.resize(out);
}

// Zero padding fails here at its first byte, which is how ReadFrames notices the end of the
// frames.
bool ValidFrameId(const std::uint8_t* id, int len) {
  for (int i = 0; i < len; ++i)
    if (!((id[i] >= 'A' && id[i] <= 'Z') || (id[i] >= '0' && id[i] <= '9'))) return false;
  return true;
}

std::u16string Utf16(const std::uint8_t* p, std::size_t n, bool big_endian) {
  std::u16string s;
  // An odd last byte is dropped. Surrogates are copied unchecked.
  for (std::size_t i = 0; i + 1 < n; i += 2) {
    const char16_t c = big_endian ? static_cast<char16_t>((p[i] << 8) | p[i + 1])
                                  : static_cast<char16_t>((p[i + 1] << 8) | p[i]);
    if (c == 0) break;
    s.push_back(c);
  }
  return s;
}

// Frames of one tag body, read from a source; `base` is where the frames begin.
void ReadFrames(ByteSource& src, std::uint64_t base, std::uint64_t body_end, const Id3v2Header& h,
                TagFields* out) {
  const int id_len = h.major == 2 ? 3 : 4;
  const int head_len = h.major == 2 ? 6 : 10;
  // Matters for 2.4 only: for 2.2 and 2.3 ReadId3v2 has already undone the scheme before the
  // frames are walked.
  const bool tag_unsync = (h.flags & 0x80) != 0;
  std::uint64_t pos = base;
  while (pos + head_len <= body_end && !(out->title && out->artist)) {
    std::uint8_t fh[10];
    if (src.ReadAt(pos, fh, head_len) != static_cast<std::size_t>(head_len)) return;
    if (!ValidFrameId(fh, id_len)) return;  // padding or garbage: the frames are over
    std::uint64_t size;
    std::uint16_t flags = 0;
    if (h.major == 2) {
      size = (std::uint32_t{fh[3]} << 16) | (std::uint32_t{fh[4]} << 8) | fh[5];
    } else if (h.major == 3) {
      size = Be32(fh + 4);
      flags = static_cast<std::uint16_t>((fh[8] << 8) | fh[9]);
    } else {
      // Some writers put plain sizes into 2.4 tags; a set top bit shows it.
      const bool plain = (fh[4] | fh[5] | fh[6] | fh[7]) & 0x80;
      // The bytes 00 00 00 C8 cannot be synchsafe, so they are read as a plain 200.
      size = plain ? Be32(fh + 4) : Synchsafe(fh + 4);
      flags = static_cast<std::uint16_t>((fh[8] << 8) | fh[9]);
    }
    const std::uint64_t data_pos = pos + head_len;
    // The loop condition keeps data_pos within body_end, so the subtraction cannot wrap. Comparing
    // this way also avoids adding an unchecked size to a position.
    if (size > body_end - data_pos) return;
    // Moves on before any filter below, so each continue lands on the next frame. Even a frame of
    // size 0 advances by its header, which guarantees that the loop ends.
    pos = data_pos + size;

    std::optional<TagText>* slot = nullptr;
    if (h.major == 2) {
      if (std::memcmp(fh, "TT2", 3) == 0)
        slot = &out->title;
      else if (std::memcmp(fh, "TP1", 3) == 0)
        slot = &out->artist;
    } else {
      if (std::memcmp(fh, "TIT2", 4) == 0)
        slot = &out->title;
      else if (std::memcmp(fh, "TPE1", 4) == 0)
        slot = &out->artist;
    }
    // The first non-empty frame of a kind wins. The size limit is checked before the buffer is
    // allocated, so a huge declared size costs no memory.
    if (slot == nullptr || slot->has_value() || size == 0 || size > kMaxTextFrame) continue;

    // Counts the extra bytes that the frame flags put between the frame header and the encoding
    // byte. The flag bits sit in different places in 2.3 and 2.4.
    std::size_t skip = 0;
    bool unsync = false;
    if (h.major == 3) {
      if (flags & 0x00C0) continue;   // compressed or encrypted
      if (flags & 0x0020) skip += 1;  // group id
    } else if (h.major == 4) {
      if (flags & 0x000C) continue;   // compressed or encrypted
      if (flags & 0x0040) skip += 1;  // group id
      if (flags & 0x0001) skip += 4;  // data length indicator
      unsync = (flags & 0x0002) || tag_unsync;
    }
    std::vector<std::uint8_t> data(static_cast<std::size_t>(size));
    if (src.ReadAt(data_pos, data.data(), data.size()) != data.size()) return;
    if (unsync) RemoveUnsynchronisation(data);
    // At least the encoding byte must remain; otherwise the length passed below would wrap around.
    if (skip >= data.size()) continue;
    // An empty title gives way to the next source (ID3v1), as if there were none.
    if (auto text = DecodeTextFrame(data.data() + skip, data.size() - skip, h.major);
        text && !text->empty())
      *slot = std::move(text);
  }
}

}  // namespace

// Needs ten readable bytes at p. The size counts neither header nor footer: size bytes 00 00 02 01
// give a body of 257 and a total of 267, or 277 for a 2.4 tag with a footer.
std::optional<Id3v2Header> ParseId3v2Header(const std::uint8_t* p, bool footer) {
  if (std::memcmp(p, footer ? "3DI" : "ID3", 3) != 0) return std::nullopt;
  if (p[3] < 2 || p[3] > 4 || p[4] == 0xFF) return std::nullopt;
  if ((p[6] | p[7] | p[8] | p[9]) & 0x80) return std::nullopt;
  Id3v2Header h;
  h.major = p[3];
  h.flags = p[5];
  h.body_bytes = Synchsafe(p + 6);
  const bool has_footer = h.major == 4 && (h.flags & 0x10);
  h.total_bytes = kId3v2HeaderBytes + h.body_bytes + (has_footer ? kId3v2HeaderBytes : 0);
  return h;
}

void ReadId3v2(ByteSource& source, std::uint64_t offset, const Id3v2Header& h, TagFields* out) {
  if (h.major == 2 && (h.flags & 0x40)) return;  // 2.2 compression: no scheme was ever defined
  const std::uint64_t body_pos = offset + kId3v2HeaderBytes;
  // A tag that claims more than the source holds is cut at the end of the source, so its leading
  // frames can still be read.
  const std::uint64_t body_end = std::min<std::uint64_t>(body_pos + h.body_bytes, source.Size());
  if (body_end <= body_pos) return;
  if (h.major < 4 && (h.flags & 0x80)) {
    // Unsynchronisation of the whole tag (2.2, 2.3) hides even the frame headers.
    std::vector<std::uint8_t> body(
        static_cast<std::size_t>(std::min<std::uint64_t>(body_end - body_pos, kMaxWholeTag)));
    // Shrinks to what was really read, so that the zeros of a short read are not taken for tag
    // data.
    body.resize(source.ReadAt(body_pos, body.data(), body.size()));
    RemoveUnsynchronisation(body);
    MemorySource mem(body);
    std::uint64_t first = 0;
    // Checked after the unsynchronisation is undone, because the extended header is covered by it
    // too. Offsets here count from the start of the body, not of the file.
    if (h.major == 3 && (h.flags & 0x40) && body.size() >= 4)
      first = 4 + std::uint64_t{Be32(body.data())};
    ReadFrames(mem, first, body.size(), h, out);
    return;
  }
  std::uint64_t first = body_pos;
  if (h.major >= 3 && (h.flags & 0x40)) {  // extended header
    std::uint8_t ext[4];
    if (source.ReadAt(body_pos, ext, 4) != 4) return;
    // The 2.3 size leaves out its own four bytes and the 2.4 size includes them: a stored 6 skips
    // 10 bytes in 2.3 but 6 in 2.4. An offset past body_end makes ReadFrames do nothing.
    first += h.major == 3 ? 4 + std::uint64_t{Be32(ext)} : std::uint64_t{Synchsafe(ext)};
  }
  ReadFrames(source, first, body_end, h, out);
}

std::optional<TagText> DecodeTextFrame(const std::uint8_t* p, std::size_t n, int major) {
  if (n < 1) return std::nullopt;
  const std::uint8_t enc = p[0];
  ++p;
  --n;
  TagText t;
  switch (enc) {
    case 0: {
      const auto* nul = static_cast<const std::uint8_t*>(std::memchr(p, 0, n));
      t.ansi.assign(reinterpret_cast<const char*>(p), nul ? static_cast<std::size_t>(nul - p) : n);
      return t;
    }
    case 1:
    case 2: {
      // Encoding 2 is refused for 2.2 tags, as encoding 3 is below for anything before 2.4.
      if (major == 2 && enc == 2) return std::nullopt;
      // A byte order mark overrides this default for both encodings. Without one, encoding 1 is
      // read as little-endian and encoding 2 as big-endian.
      bool big_endian = enc == 2;
      if (n >= 2 && p[0] == 0xFF && p[1] == 0xFE) {
        big_endian = false;
        p += 2;
        n -= 2;
      } else if (n >= 2 && p[0] == 0xFE && p[1] == 0xFF) {
        big_endian = true;
        p += 2;
        n -= 2;
      }
      t.unicode = true;
      t.utf16 = Utf16(p, n, big_endian);
      return t;
    }
    case 3: {
      if (major < 4) return std::nullopt;
      if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) {
        p += 3;
        n -= 3;
      }
      const auto* nul = static_cast<const std::uint8_t*>(std::memchr(p, 0, n));
      t.unicode = true;
      t.utf16 = Utf8ToUtf16(p, nul ? static_cast<std::size_t>(nul - p) : n);
      return t;
    }
    default:
      return std::nullopt;
  }
}

std::u16string Utf8ToUtf16(const std::uint8_t* p, std::size_t n) {
  std::u16string s;
  std::size_t i = 0;
  while (i < n) {
    const std::uint8_t b = p[i];
    // The lead byte's high bits give the length; 0 marks a stray continuation byte or an
    // impossible lead, and ok then stays false.
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    bool ok = len > 0 && i + len <= n;
    for (int k = 1; ok && k < len; ++k) {
      ok = (p[i + k] & 0xC0) == 0x80;
      c = (c << 6) | (p[i + k] & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are ill-formed.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (ok && (c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) ok = false;
    if (!ok) {
      s.push_back(u'\uFFFD');
      // Only one byte is skipped, so decoding resumes at the earliest possible character: E3 81 41
      // gives U+FFFD twice and then "A".
      i += 1;
      continue;
    }
    i += len;
    if (c >= 0x10000) {
      // Splits the value into a surrogate pair: U+1F600 leaves 0xF600, which becomes D83D DE00.
      c -= 0x10000;
      s.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      s.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      s.push_back(static_cast<char16_t>(c));
    }
  }
  return s;
}

// Fields end at a NUL or at 30 bytes, and trailing spaces are padding, so a field of spaces counts
// as empty. True means that the tag is there, even if it set nothing.
bool ReadId3v1(const std::uint8_t* p, TagFields* out) {
  if (std::memcmp(p, "TAG", 3) != 0) return false;
  auto field = [](const std::uint8_t* f, std::size_t n) {
    std::size_t len = 0;
    while (len < n && f[len] != 0) ++len;
    while (len > 0 && f[len - 1] == ' ') --len;
    TagText t;
    t.ansi.assign(reinterpret_cast<const char*>(f), len);
    return t;
  };
  TagText title = field(p + 3, 30), artist = field(p + 33, 30);
  if (!out->title && !title.empty()) out->title = std::move(title);
  if (!out->artist && !artist.empty()) out->artist = std::move(artist);
  return true;
}

std::optional<std::uint64_t> ApeTagBytes(const std::uint8_t* f) {
  if (std::memcmp(f, "APETAGEX", 8) != 0) return std::nullopt;
  auto le32 = [](const std::uint8_t* q) {
    return std::uint32_t{q[0]} | (std::uint32_t{q[1]} << 8) | (std::uint32_t{q[2]} << 16) |
           (std::uint32_t{q[3]} << 24);
  };
  const std::uint32_t size = le32(f + 12);  // items and footer
  const std::uint32_t flags = le32(f + 20);
  // The size includes the footer, so anything smaller than one is malformed. The header is not
  // included: a size of 1000 with the header flag gives 1032.
  if (size < kApeFooterBytes) return std::nullopt;
  const bool has_header = (flags & 0x80000000u) != 0;
  return std::uint64_t{size} + (has_header ? kApeFooterBytes : 0);
}

}  // namespace vbmp3
