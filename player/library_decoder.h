#pragma once
// The decoder port over the real library: paths and titles are converted between UTF-16 and
// the ANSI code page around each call, and a zero-filled record is made for every open.
#include "player/decoder_library.h"
#include "player/player_ports.h"

namespace sorane {

class LibraryDecoder : public Decoder {
 public:
  explicit LibraryDecoder(DecoderLibrary& library) : library_(library) {}
  bool Open(const std::u16string& path, Opened& info) override;
  void Play() override { library_.vbmp3_play(); }
  void Stop() override { library_.vbmp3_stop(); }
  void Close() override { library_.vbmp3_close(); }
  std::int32_t GetState(std::int32_t& pos) override { return library_.vbmp3_getState(&pos); }

 private:
  DecoderLibrary& library_;
};

}  // namespace sorane
