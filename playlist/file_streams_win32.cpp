#include "playlist/file_streams_win32.h"

#include <windows.h>

#include <algorithm>
#include <climits>

#include "core/ansi.h"

namespace sorane {
namespace {

constexpr std::size_t kWriteChunk = 64 * 1024;

// The folder part of a path, "." for a bare file name. A drive root keeps its backslash
// ("C:\list.lst" -> "C:\"), which GetTempFileNameA needs to name the root. Done on UTF-16
// text: in the ANSI code pages "\" can be the second byte of a character (表 is 0x95 0x5C).
std::u16string FolderOf(std::u16string_view path) {
  const auto at = path.find_last_of(u"\\/");
  if (at == std::u16string_view::npos) return u".";
  if (at == 0 || (at == 2 && path[1] == u':')) return std::u16string(path.substr(0, at + 1));
  return std::u16string(path.substr(0, at));
}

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

FileSource::FileSource(std::u16string_view path)
    : file_(CreateFileA(ToAnsi(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                        nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr)) {}

std::ptrdiff_t FileSource::Read(char* buffer, std::size_t size) {
  DWORD got = 0;
  const DWORD want = static_cast<DWORD>(std::min<std::size_t>(size, INT_MAX));
  if (!ReadFile(file_.get(), buffer, want, &got, nullptr)) return -1;
  return static_cast<std::ptrdiff_t>(got);
}

ReplacingFileSink::ReplacingFileSink(std::u16string_view path) : target_(ToAnsi(path)) {
  char name[MAX_PATH];
  if (!GetTempFileNameA(ToAnsi(FolderOf(path)).c_str(), "sor", 0, name)) return;
  temporary_ = name;
  file_.reset(CreateFileA(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                          nullptr));
  pending_.reserve(kWriteChunk * 2);
}

ReplacingFileSink::~ReplacingFileSink() {
  file_.reset();
  if (!committed_ && !temporary_.empty()) DeleteFileA(temporary_.c_str());
}

bool ReplacingFileSink::Write(std::string_view bytes) {
  if (!file_) return false;
  pending_ += bytes;
  return pending_.size() < kWriteChunk || Flush();
}

bool ReplacingFileSink::Flush() {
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

bool ReplacingFileSink::Commit() {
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
