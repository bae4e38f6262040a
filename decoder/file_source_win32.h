#pragma once
#include <memory>
#include <string>

#include "decoder/byte_source.h"
#include "decoder/windows_headers_win32.h"

namespace vbmp3 {

// A file read by its ANSI path. It is opened for each read and closed again, so that it can
// be deleted or renamed while it plays, and its loss is noticed at the next read.
class FileSource final : public ByteSource {
 public:
  static std::unique_ptr<FileSource> Open(const char* ansi_path);
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;

  std::uint64_t Size() const override { return size_; }
  std::size_t ReadAt(std::uint64_t offset, void* dst, std::size_t n) override;
  bool Failed() const override { return failed_; }
  // Whether the file is still there under its name (deleted or its volume gone: not).
  bool StillThere() const;

 private:
  FileSource(std::string path, std::uint64_t size) : path_(std::move(path)), size_(size) {}
  std::string path_;
  std::uint64_t size_;
  bool failed_ = false;
};

}  // namespace vbmp3
