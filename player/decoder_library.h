#pragma once
// The player's side of the decoder library VBMP3.dll: seven entry points, looked up by name
// when the player starts so that a missing library costs the sound, not the program.
#include <cstdint>

#include "decoder/track_record.h"

namespace sorane {

class DecoderLibrary {
 public:
  // Loads VBMP3.dll from the executable's folder. Without it every call below behaves as
  // a library that can open nothing and never plays.
  bool Load();
  bool loaded() const { return module_ != nullptr; }
  ~DecoderLibrary();

  std::int32_t vbmp3_init();
  std::int32_t vbmp3_open(const char* ansi_path, vbmp3::TrackRecord* info);
  std::int32_t vbmp3_play();
  std::int32_t vbmp3_stop();
  std::int32_t vbmp3_close();
  std::int32_t vbmp3_getState(std::int32_t* pos);
  std::int32_t vbmp3_free();

 private:
  using NoArgs = std::int32_t(__attribute__((stdcall)) *)();
  using OpenFn = std::int32_t(__attribute__((stdcall)) *)(const char*, vbmp3::TrackRecord*);
  using StateFn = std::int32_t(__attribute__((stdcall)) *)(std::int32_t*);
  void* module_ = nullptr;
  NoArgs init_ = nullptr, play_ = nullptr, stop_ = nullptr, close_ = nullptr, free_ = nullptr;
  OpenFn open_ = nullptr;
  StateFn get_state_ = nullptr;
};

}  // namespace sorane
