// libFuzzer target for the MP3 reading: tags, frame sync, VBR headers, frame iteration and
// the text fields, on arbitrary bytes. Built with SORANE_FUZZ=ON (clang); run it with
// scripts/fuzz-decoder.sh.
#include <cstddef>
#include <cstdint>

#include "decoder/byte_source.h"
#include "decoder/mp3_stream.h"
#include "decoder/tags.h"
#include "decoder/text_field.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vbmp3;
  MemorySource source(data, size);
  if (auto info = ScanStream(source)) {
    FrameReader frames(source, *info);
    const std::uint8_t* frame;
    FrameHeader header;
    for (int i = 0; i < 100000 && frames.Next(&frame, &header) == FrameReader::Result::kFrame; ++i)
      ParseVbrHeader(frame, static_cast<std::size_t>(header.frame_bytes), header);
    char field[128];
    if (info->tags.title && !info->tags.title->unicode)
      FillAnsiField(field, sizeof field, info->tags.title->ansi, IsCp932LeadByte);
  }
  // The same bytes as a tag and as a text frame on their own.
  if (size >= kId3v2HeaderBytes) {
    if (auto h = ParseId3v2Header(data)) {
      TagFields fields;
      ReadId3v2(source, 0, *h, &fields);
    }
  }
  if (size > 0) DecodeTextFrame(data, size, 4);
  if (size >= 4) {
    if (auto h = ParseFrameHeader(data)) ParseVbrHeader(data, size, *h);
  }
  return 0;
}
