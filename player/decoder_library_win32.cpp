#include <windows.h>

#include "player/decoder_library.h"

namespace sorane {
namespace {

// The library is taken from the executable's own folder only, never from the search path,
// so that a VBMP3.dll planted in the current folder cannot be loaded instead.
HMODULE LoadBesideExecutable(const wchar_t* file_name) {
  wchar_t path[MAX_PATH * 2];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH * 2);
  if (length == 0 || length >= MAX_PATH * 2) return nullptr;
  wchar_t* slash = wcsrchr(path, L'\\');
  if (!slash) return nullptr;
  *(slash + 1) = L'\0';
  if (wcslen(path) + wcslen(file_name) + 1 > MAX_PATH * 2) return nullptr;
  wcscat(path, file_name);
  return LoadLibraryExW(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

template <typename Fn>
bool Resolve(HMODULE module, const char* name, Fn& fn) {
  fn = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
  return fn != nullptr;
}

}  // namespace

bool DecoderLibrary::Load() {
  if (module_) return true;
  HMODULE module = LoadBesideExecutable(L"VBMP3.dll");
  if (!module) return false;
  const bool complete =
      Resolve(module, "vbmp3_init", init_) && Resolve(module, "vbmp3_open", open_) &&
      Resolve(module, "vbmp3_play", play_) && Resolve(module, "vbmp3_stop", stop_) &&
      Resolve(module, "vbmp3_close", close_) && Resolve(module, "vbmp3_getState", get_state_) &&
      Resolve(module, "vbmp3_free", free_);
  if (!complete) {
    FreeLibrary(module);
    init_ = play_ = stop_ = close_ = free_ = nullptr;
    open_ = nullptr;
    get_state_ = nullptr;
    return false;
  }
  module_ = module;
  return true;
}

DecoderLibrary::~DecoderLibrary() {
  // The library's own free has ended its playback by the time the player exits; unloading
  // it while one of its threads might still run would crash, so it stays mapped until the
  // process ends.
}

std::int32_t DecoderLibrary::vbmp3_init() { return init_ ? init_() : 0; }
std::int32_t DecoderLibrary::vbmp3_open(const char* ansi_path, vbmp3::TrackRecord* info) {
  return open_ ? open_(ansi_path, info) : 0;
}
std::int32_t DecoderLibrary::vbmp3_play() { return play_ ? play_() : 0; }
std::int32_t DecoderLibrary::vbmp3_stop() { return stop_ ? stop_() : 0; }
std::int32_t DecoderLibrary::vbmp3_close() { return close_ ? close_() : 0; }
std::int32_t DecoderLibrary::vbmp3_getState(std::int32_t* pos) {
  return get_state_ ? get_state_(pos) : 0;
}
std::int32_t DecoderLibrary::vbmp3_free() { return free_ ? free_() : 0; }

}  // namespace sorane
