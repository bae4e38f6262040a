#include "decoder/system_sound_win32.h"

#include <iterator>

namespace vbmp3 {
namespace {

// By its full path in the system folder, so that no file of that name beside the player or
// in the current folder is taken instead (LOAD_LIBRARY_SEARCH_SYSTEM32 would say the same,
// but Vista and an unpatched 7 refuse the flag). Kept loaded for the rest of the run, as a
// linked library would be.
HMODULE LoadSystemLibrary(const wchar_t* name) {
  wchar_t path[MAX_PATH + 16];
  const UINT length = GetSystemDirectoryW(path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  path[length] = L'\\';
  lstrcpynW(path + length + 1, name, static_cast<int>(std::size(path) - length - 1));
  return LoadLibraryW(path);
}

template <typename Function>
bool Bind(HMODULE library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
  return function != nullptr;
}

bool BindAll(SystemSound& s) {
  const HMODULE acm = LoadSystemLibrary(L"msacm32.dll");
  const HMODULE wave = LoadSystemLibrary(L"winmm.dll");
  return acm && wave && Bind(acm, "acmStreamOpen", s.acm_stream_open) &&
         Bind(acm, "acmStreamClose", s.acm_stream_close) &&
         Bind(acm, "acmStreamPrepareHeader", s.acm_stream_prepare_header) &&
         Bind(acm, "acmStreamUnprepareHeader", s.acm_stream_unprepare_header) &&
         Bind(acm, "acmStreamConvert", s.acm_stream_convert) &&
         Bind(wave, "waveOutOpen", s.wave_out_open) &&
         Bind(wave, "waveOutClose", s.wave_out_close) &&
         Bind(wave, "waveOutPrepareHeader", s.wave_out_prepare_header) &&
         Bind(wave, "waveOutUnprepareHeader", s.wave_out_unprepare_header) &&
         Bind(wave, "waveOutWrite", s.wave_out_write) &&
         Bind(wave, "waveOutReset", s.wave_out_reset) &&
         Bind(wave, "waveOutGetPosition", s.wave_out_get_position);
}

}  // namespace

const SystemSound* Sound() {
  static const SystemSound* const bound = [] {
    static SystemSound functions{};
    return BindAll(functions) ? &functions : nullptr;
  }();
  return bound;
}

}  // namespace vbmp3
