#include <windows.h>

#include <string_view>

#include "player/vbmp3_decoder.h"

#include "core/ansi_win32.h"
#include "core/executable_path_win32.h"

namespace sorane {
namespace {

// The library is taken from the executable's own folder only, by its full path and never
// from the search path, so that a VBMP3.dll planted in the current folder cannot be loaded
// instead.
HMODULE LoadBesideExecutable(std::u16string_view file_name) {
  const std::u16string path = BesideExecutable(file_name);
  if (path.empty()) return nullptr;
  return LoadLibraryExW(W(path), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

template <typename Fn>
bool Resolve(HMODULE module, const char* name, Fn& fn) {
  fn = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
  return fn != nullptr;
}

}  // namespace

bool Vbmp3Decoder::Load() {
  if (init_) return true;
  HMODULE module = LoadBesideExecutable(u"VBMP3.dll");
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
  return true;
}

void Vbmp3Decoder::Start() {
  if (init_) init_();
}

void Vbmp3Decoder::Finish() {
  if (free_) free_();
}

bool Vbmp3Decoder::Open(const std::u16string& path, Opened& info) {
  if (!open_) return false;
  vbmp3::TrackRecord record{};
  // A lost character would make the library open whatever the "?" form names.
  const std::optional<std::string> ansi_path = ToAnsiExact(path);
  if (!ansi_path) return false;
  const std::int32_t result = open_(ansi_path->c_str(), &record);
  if ((result & 0xFFFF) == 0) return false;
  // The field is NUL-padded; converting all of it keeps the NULs, which the title rule cuts.
  info.title = FromAnsi(std::string_view(record.title, sizeof(record.title)));
  info.total_seconds = record.total_seconds;
  return true;
}

void Vbmp3Decoder::Play() {
  if (play_) play_();
}

void Vbmp3Decoder::Stop() {
  if (stop_) stop_();
}

void Vbmp3Decoder::Close() {
  if (close_) close_();
}

std::int32_t Vbmp3Decoder::GetState(std::int32_t& pos) { return get_state_ ? get_state_(&pos) : 0; }

}  // namespace sorane
