#include "playlist/file_streams_win32.h"

#include <windows.h>

#include <algorithm>
#include <climits>

#include "core/ansi_win32.h"

namespace sorane {
namespace {

constexpr std::size_t kWriteChunk = 64 * 1024;
constexpr const char* kTemporarySuffix = ".tmp";

// Whether the old file may be replaced: writing over a read-only file, or one that another
// program holds open, fails when the file is written in place, and the temporary file must
// not get around that. A target that does not exist yet is fine.
bool MayReplace(const std::string& target) {
  const DWORD attributes = GetFileAttributesA(target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return GetLastError() == ERROR_FILE_NOT_FOUND;
  if (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) return false;
  UniqueFile probe(CreateFileA(target.c_str(), GENERIC_WRITE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  return static_cast<bool>(probe);
}

}  // namespace

FileReader::FileReader(std::u16string_view path) {
  // A name the code page cannot spell would open whatever its "?" form names.
  const std::optional<std::string> name = ToAnsiExact(path);
  if (!name) return;
  file_.reset(CreateFileA(name->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                          OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
}

std::ptrdiff_t FileReader::Read(char* buffer, std::size_t size) {
  DWORD got = 0;
  const DWORD want = static_cast<DWORD>(std::min<std::size_t>(size, INT_MAX));
  if (!ReadFile(file_.get(), buffer, want, &got, nullptr)) return -1;
  return static_cast<std::ptrdiff_t>(got);
}

ReplacingFileWriter::ReplacingFileWriter(std::u16string_view path) {
  const std::optional<std::string> target = ToAnsiExact(path);
  if (!target) return;
  target_ = *target;
  // One fixed name beside the target: a run killed between writing and moving leaves it
  // behind, and the next write takes it over instead of adding another.
  temporary_ = target_ + kTemporarySuffix;
  file_.reset(CreateFileA(temporary_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  created_ = static_cast<bool>(file_);
  pending_.reserve(kWriteChunk * 2);
}

ReplacingFileWriter::~ReplacingFileWriter() {
  file_.reset();
  if (created_ && !committed_) DeleteFileA(temporary_.c_str());
}

bool ReplacingFileWriter::Write(std::string_view bytes) {
  if (!file_) return false;
  pending_ += bytes;
  return pending_.size() < kWriteChunk || Flush();
}

bool ReplacingFileWriter::Flush() {
  const char* data = pending_.data();
  std::size_t left = pending_.size();
  while (left > 0) {
    DWORD wrote = 0;
    if (!WriteFile(file_.get(), data, static_cast<DWORD>(left), &wrote, nullptr) || wrote == 0) {
      return false;
    }
    data += wrote;
    left -= wrote;
  }
  pending_.clear();
  return true;
}

bool ReplacingFileWriter::Commit() {
  if (!file_ || !Flush()) return false;
  // On the disk before the name moves, so that a crash cannot leave a renamed empty file.
  if (!FlushFileBuffers(file_.get())) return false;
  file_.reset();
  if (!MayReplace(target_)) return false;
  if (!MoveFileExA(temporary_.c_str(), target_.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return false;
  }
  committed_ = true;
  return true;
}

}  // namespace sorane
