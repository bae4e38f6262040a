/*
 * Reads a file in independent steps: Open only measures it, and each ReadAt opens the path anew,
 * seeks to the offset and reads until the request is filled, the file ends or an error comes. The
 * size stays the one measured at Open, and a read starting at or past it returns 0. The first
 * error sets failed_, after which ReadAt returns 0 without touching the file.
 */
#include "decoder/file_source_win32.h"

#include "decoder/handles_win32.h"

namespace vbmp3 {
namespace {

KernelHandle OpenForReading(const char* path) {
  // Full sharing lets other programs write, rename or delete the file during the short time it is
  // open here.
  return KernelHandle(CreateFileA(
      path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
}

}  // namespace

std::unique_ptr<FileSource> FileSource::Open(const char* ansi_path) {
  if (ansi_path == nullptr || *ansi_path == '\0') return nullptr;
  LARGE_INTEGER size;
  {
    const KernelHandle file = OpenForReading(ansi_path);
    if (!file || !GetFileSizeEx(file.get(), &size) || size.QuadPart < 0) return nullptr;
  }
  return std::unique_ptr<FileSource>(
      new FileSource(ansi_path, static_cast<std::uint64_t>(size.QuadPart)));
}

std::size_t FileSource::ReadAt(std::uint64_t offset, void* dst, std::size_t n) {
  if (failed_ || offset >= size_ || n == 0) return 0;
  const KernelHandle file = OpenForReading(path_.c_str());
  if (!file) {
    failed_ = true;  // deleted, renamed, or its volume gone
    return 0;
  }
  LARGE_INTEGER at;
  at.QuadPart = static_cast<LONGLONG>(offset);
  std::size_t total = 0;
  if (!SetFilePointerEx(file.get(), at, nullptr, FILE_BEGIN)) {
    failed_ = true;
  } else {
    while (total < n) {
      DWORD got = 0;
      if (!ReadFile(file.get(), static_cast<char*>(dst) + total, static_cast<DWORD>(n - total),
                    &got, nullptr)) {
        failed_ = true;
        break;
      }
      if (got == 0) break;  // the file became shorter: its end
      total += got;
    }
  }
  // After an error midway this still counts the bytes already copied; failed_ tells the caller
  // that the shortfall is not the end.
  return total;
}

bool FileSource::StillThere() const {
  return GetFileAttributesA(path_.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace vbmp3
