/*
 * Copies ranges out of memory and serves small reads from a buffered 64 KiB window, clamping each
 * request to the end, so that a short count marks it.
 */
#include "decoder/byte_source.h"

#include <algorithm>
#include <cstring>

namespace vbmp3 {

std::size_t MemorySource::ReadAt(std::uint64_t offset, void* dst, std::size_t n) {
  if (offset >= size_) return 0;
  const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(n, size_ - offset));
  std::memcpy(dst, data_ + offset, count);
  return count;
}

std::size_t WindowReader::PeekAt(std::uint64_t offset, std::size_t n, const std::uint8_t** data) {
  if (offset >= end_) return 0;
  n = static_cast<std::size_t>(std::min<std::uint64_t>(std::min(n, kWindow), end_ - offset));
  // A request that crosses the window's end refills it from offset: with bytes 0 to 65535 held, 10
  // bytes at 65530 load a new window starting there. Pointers from earlier calls then show the new
  // bytes.
  if (offset < window_start_ || offset + n > window_start_ + window_bytes_) {
    window_start_ = offset;
    window_bytes_ =
        source_.ReadAt(offset, window_.data(),
                       static_cast<std::size_t>(std::min<std::uint64_t>(kWindow, end_ - offset)));
  }
  *data = window_.data() + (offset - window_start_);
  return static_cast<std::size_t>(
      std::min<std::uint64_t>(n, window_start_ + window_bytes_ - offset));
}

}  // namespace vbmp3
