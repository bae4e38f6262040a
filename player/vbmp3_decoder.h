#pragma once
// The decoder port over our decoder library VBMP3.dll: its seven entry points, looked up by
// name when the player starts so that a missing library costs the sound, not the program.
// Paths and titles are converted between UTF-16 and the ANSI code page around each call.
#include <cstdint>

#include "decoder/track_record.h"
#include "player/player_ports.h"

namespace sorane {

class Vbmp3Decoder final : public Decoder {
 public:
  // Loads VBMP3.dll from the executable's folder; false when it is not there or lacks one of
  // the entry points. Without it every call below behaves as a library that can open nothing
  // and never plays. Once loaded, the library stays until the process ends: unloading it
  // while one of its playback threads might still run would crash.
  bool Load();

  void Start() override;
  void Finish() override;
  bool Open(const std::u16string& path, Opened& info) override;
  void Play() override;
  void Stop() override;
  void Close() override;
  std::int32_t GetState(std::int32_t& pos) override;

 private:
  using NoArgs = std::int32_t(__attribute__((stdcall)) *)();
  using OpenFn = std::int32_t(__attribute__((stdcall)) *)(const char*, vbmp3::TrackRecord*);
  using StateFn = std::int32_t(__attribute__((stdcall)) *)(std::int32_t*);
  NoArgs init_ = nullptr, play_ = nullptr, stop_ = nullptr, close_ = nullptr, free_ = nullptr;
  OpenFn open_ = nullptr;
  StateFn get_state_ = nullptr;
};

}  // namespace sorane
