#pragma once
// One open track and its playback on a worker thread of its own.
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "decoder/handles_win32.h"
#include "decoder/mp3_stream.h"
#include "decoder/vbmp3.h"
#include "decoder/windows_headers_win32.h"

namespace vbmp3 {

class Player {
 public:
  Player() = default;
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // Opens the file at an ANSI path and fills the record; false when it holds no MP3
  // stream the codec can decode.
  bool Open(const char* ansi_path, TrackRecord* record);
  // Plays the open track from its start (again, if it plays already).
  bool Play();
  void Stop();
  void Close();
  // kStatePlaying with the whole seconds heard so far, or kStateIdle with 0.
  std::int32_t State(std::int32_t* pos) const;

 private:
  struct Session;
  static DWORD WINAPI ThreadMain(void* session);

  std::string path_;
  std::optional<StreamInfo> info_;
  Session* session_ = nullptr;
  KernelHandle thread_;
};

// Filling the record from what the reading found; texts through the ANSI code page.
void FillRecord(const StreamInfo& info, TrackRecord* record);

}  // namespace vbmp3
