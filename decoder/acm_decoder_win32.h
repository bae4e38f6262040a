#pragma once
// Decoding MP3 frames to 16-bit PCM with the system's MP3 codec through ACM.
#include <cstdint>
#include <vector>

#include "decoder/mp3_frame.h"
#include "decoder/windows_headers_win32.h"

namespace vbmp3 {

class AcmDecoder {
 public:
  AcmDecoder() = default;
  ~AcmDecoder() { Close(); }
  AcmDecoder(const AcmDecoder&) = delete;
  AcmDecoder& operator=(const AcmDecoder&) = delete;

  // Whether an installed codec converts this format to 16-bit PCM.
  static bool Supported(const FrameHeader& format);
  bool Open(const FrameHeader& format);
  void Close();

  // Decodes one whole frame of the opened format and appends all the PCM the codec gives
  // for it, also what it had held back. Only frames the reading has validated may come
  // here: fed anything else, some codecs consume nothing and produce nothing for ever.
  bool Decode(const std::uint8_t* frame, std::size_t size, std::vector<std::uint8_t>* pcm);
  // At the end of the stream: whatever the codec still holds.
  bool Flush(std::vector<std::uint8_t>* pcm);

  const WAVEFORMATEX& pcm_format() const { return pcm_; }

 private:
  bool Convert(DWORD flags, std::vector<std::uint8_t>* pcm);

  HACMSTREAM stream_ = nullptr;
  ACMSTREAMHEADER header_{};
  std::vector<std::uint8_t> src_, dst_;
  std::size_t pending_ = 0;  // bytes of src_ the codec has not taken yet
  bool started_ = false;
  WAVEFORMATEX pcm_{};
};

}  // namespace vbmp3
