#pragma once
// Owners of the library's own handles. The library is shipped on its own and shares no code
// with the player, so it keeps these few beside it.
#include <utility>

#include "decoder/windows_headers_win32.h"

namespace vbmp3 {

// A kernel handle closed with CloseHandle. CreateFile fails with INVALID_HANDLE_VALUE and
// most other creators with NULL; both are taken as "none", so that one test fits all.
class KernelHandle {
 public:
  KernelHandle() = default;
  explicit KernelHandle(HANDLE handle)
      : handle_(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
  KernelHandle(const KernelHandle&) = delete;
  KernelHandle& operator=(const KernelHandle&) = delete;
  KernelHandle(KernelHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  KernelHandle& operator=(KernelHandle&& other) noexcept {
    if (this != &other) reset(std::exchange(other.handle_, nullptr));
    return *this;
  }
  ~KernelHandle() { reset(); }

  HANDLE get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  void reset(HANDLE handle = nullptr) {
    if (handle_ != nullptr) CloseHandle(handle_);
    handle_ = handle == INVALID_HANDLE_VALUE ? nullptr : handle;
  }

 private:
  HANDLE handle_ = nullptr;
};

// A reference to this library's own module, so that it stays mapped while a thread of it
// runs even if the player frees it. Handed to FreeLibraryAndExitThread by the thread.
class ModuleReference {
 public:
  ModuleReference() = default;
  ModuleReference(const ModuleReference&) = delete;
  ModuleReference& operator=(const ModuleReference&) = delete;
  ~ModuleReference() {
    if (module_) FreeLibrary(module_);
  }
  // Takes a reference to the module that holds this code; empty when that fails.
  static ModuleReference ToThisLibrary();
  ModuleReference(ModuleReference&& other) noexcept
      : module_(std::exchange(other.module_, nullptr)) {}
  ModuleReference& operator=(ModuleReference&& other) noexcept {
    if (this != &other) {
      if (module_) FreeLibrary(module_);
      module_ = std::exchange(other.module_, nullptr);
    }
    return *this;
  }

  HMODULE release() { return std::exchange(module_, nullptr); }

 private:
  explicit ModuleReference(HMODULE module) : module_(module) {}
  HMODULE module_ = nullptr;
};

inline ModuleReference ModuleReference::ToThisLibrary() {
  HMODULE self = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                     reinterpret_cast<LPCWSTR>(&ModuleReference::ToThisLibrary), &self);
  return ModuleReference(self);
}

}  // namespace vbmp3
