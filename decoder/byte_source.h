#pragma once
// Random-access bytes: a file on the target, memory in tests and in the fuzzer.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vbmp3 {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Size when the source was opened.
  virtual std::uint64_t Size() const = 0;
  // Copies up to n bytes from offset; fewer at the end or when reading fails.
  virtual std::size_t ReadAt(std::uint64_t offset, void* dst, std::size_t n) = 0;
  // True once a read has failed for another reason than the end (file gone, device error).
  virtual bool Failed() const { return false; }
};

class MemorySource final : public ByteSource {
 public:
  MemorySource(const void* data, std::size_t size)
      : data_(static_cast<const std::uint8_t*>(data)), size_(size) {}
  explicit MemorySource(const std::vector<std::uint8_t>& bytes)
      : MemorySource(bytes.data(), bytes.size()) {}
  std::uint64_t Size() const override { return size_; }
  std::size_t ReadAt(std::uint64_t offset, void* dst, std::size_t n) override;

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

// A window over part of a source, so that reading a file of any size takes bounded memory.
class WindowReader {
 public:
  static constexpr std::size_t kWindow = 64 * 1024;
  WindowReader(ByteSource& source, std::uint64_t end)
      : source_(source), end_(end), window_(kWindow) {}

  std::uint64_t end() const { return end_; }
  // Up to n bytes (n <= kWindow) at offset, fewer at the end or when reading fails.
  std::size_t PeekAt(std::uint64_t offset, std::size_t n, const std::uint8_t** data);
  bool Failed() const { return source_.Failed(); }

 private:
  ByteSource& source_;
  std::uint64_t end_;
  std::vector<std::uint8_t> window_;
  std::uint64_t window_start_ = 0;
  std::size_t window_bytes_ = 0;
};

}  // namespace vbmp3
