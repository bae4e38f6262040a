#pragma once
// The system's MP3 codec (ACM) and sound output (waveOut), bound the first time a track is
// opened rather than when this library is loaded. Linking them loaded msacm32, which reads
// its list of installed codecs, and winmm at every start of the player, before its window
// showed: about 10 ms under Wine, for a run that may never play.
#include "decoder/windows_headers_win32.h"

namespace vbmp3 {

struct SystemSound {
  decltype(&::acmStreamOpen) acm_stream_open;
  decltype(&::acmStreamClose) acm_stream_close;
  decltype(&::acmStreamPrepareHeader) acm_stream_prepare_header;
  decltype(&::acmStreamUnprepareHeader) acm_stream_unprepare_header;
  decltype(&::acmStreamConvert) acm_stream_convert;
  decltype(&::waveOutOpen) wave_out_open;
  decltype(&::waveOutClose) wave_out_close;
  decltype(&::waveOutPrepareHeader) wave_out_prepare_header;
  decltype(&::waveOutUnprepareHeader) wave_out_unprepare_header;
  decltype(&::waveOutWrite) wave_out_write;
  decltype(&::waveOutReset) wave_out_reset;
  decltype(&::waveOutGetPosition) wave_out_get_position;
};

// Binds the functions on the first call; nullptr when a library or one of its functions
// cannot be had, and then no track opens. Later calls give the same answer.
const SystemSound* Sound();

}  // namespace vbmp3
