#pragma once
// Move-only owners for the kernel handles the playlist files and the existence test open.
#include <windows.h>

#include <utility>

namespace sorane {

template <typename Traits>
class UniqueWin32Handle {
 public:
  UniqueWin32Handle() = default;
  explicit UniqueWin32Handle(HANDLE handle) : handle_(handle) {}
  UniqueWin32Handle(const UniqueWin32Handle&) = delete;
  UniqueWin32Handle& operator=(const UniqueWin32Handle&) = delete;
  UniqueWin32Handle(UniqueWin32Handle&& other) noexcept : handle_(other.release()) {}
  UniqueWin32Handle& operator=(UniqueWin32Handle&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  ~UniqueWin32Handle() { reset(); }

  HANDLE get() const { return handle_; }
  explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  HANDLE release() { return std::exchange(handle_, INVALID_HANDLE_VALUE); }
  void reset(HANDLE handle = INVALID_HANDLE_VALUE) {
    if (*this) {
      const DWORD error = GetLastError();  // closing must not hide the caller's error
      Traits::Close(handle_);
      SetLastError(error);
    }
    handle_ = handle;
  }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

struct FileHandleTraits {
  static void Close(HANDLE h) { CloseHandle(h); }
};
struct FindHandleTraits {
  static void Close(HANDLE h) { FindClose(h); }
};

// CreateFile: INVALID_HANDLE_VALUE on failure.
using UniqueFile = UniqueWin32Handle<FileHandleTraits>;
// FindFirstFile: INVALID_HANDLE_VALUE on failure, closed with FindClose.
using UniqueFind = UniqueWin32Handle<FindHandleTraits>;

}  // namespace sorane
