#include "decoder/file_source_win32.h"

namespace vbmp3 {

std::unique_ptr<FileSource> FileSource::Open(const char* ansiPath) {
  if (ansiPath == nullptr || *ansiPath == '\0') return nullptr;
  HANDLE file = CreateFileA(ansiPath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file, &size) || size.QuadPart < 0) {
    CloseHandle(file);
    return nullptr;
  }
  return std::unique_ptr<FileSource>(new FileSource(file, ansiPath, static_cast<std::uint64_t>(size.QuadPart)));
}

FileSource::~FileSource() { CloseHandle(file_); }

std::size_t FileSource::ReadAt(std::uint64_t offset, void* dst, std::size_t n) {
  if (failed_ || offset >= size_) return 0;
  LARGE_INTEGER at;
  at.QuadPart = static_cast<LONGLONG>(offset);
  if (!SetFilePointerEx(file_, at, nullptr, FILE_BEGIN)) {
    failed_ = true;
    return 0;
  }
  std::size_t total = 0;
  while (total < n) {
    DWORD got = 0;
    const DWORD want = static_cast<DWORD>(n - total);
    if (!ReadFile(file_, static_cast<char*>(dst) + total, want, &got, nullptr)) {
      failed_ = true;
      break;
    }
    if (got == 0) break;  // the file became shorter: its end
    total += got;
  }
  return total;
}

bool FileSource::StillThere() const { return GetFileAttributesA(path_.c_str()) != INVALID_FILE_ATTRIBUTES; }

}  // namespace vbmp3
