#pragma once
// The interface of VBMP3.dll: seven stdcall entry points exported under their plain names.
#include <cstdint>

#include "decoder/track_record.h"

#ifdef _WIN32
#define VBMP3_API extern "C" std::int32_t __stdcall
VBMP3_API vbmp3_init();
VBMP3_API vbmp3_open(const char* ansi_path, vbmp3::TrackRecord* info);
VBMP3_API vbmp3_play();
VBMP3_API vbmp3_stop();
VBMP3_API vbmp3_close();
VBMP3_API vbmp3_getState(std::int32_t* pos);
VBMP3_API vbmp3_free();
#undef VBMP3_API
#endif
