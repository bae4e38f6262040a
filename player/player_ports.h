#pragma once
// What the track player needs of the world around it: the decoder library and the parts of
// the windows it reads and writes. The windows and the library's loader implement these.
#include <cstdint>
#include <string>

#include "core/window_parts.h"

namespace sorane {

// The decoder library as the player uses it; the path and the title cross it as UTF-16 and
// are converted to the ANSI code page by the implementation.
class Decoder {
 public:
  virtual ~Decoder() = default;
  struct Opened {
    std::u16string title;  // the record's title field, NULs included
    std::int32_t total_seconds = 0;
  };
  // Once when the player starts, before anything is opened, and once at its exit: the
  // library's init and free.
  virtual void Start() = 0;
  virtual void Finish() = 0;
  // True when the low 16 bits of the library's result are not 0.
  virtual bool Open(const std::u16string& path, Opened& info) = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual void Close() = 0;
  virtual std::int32_t GetState(std::int32_t& pos) = 0;
};

// The labels of the main window, the options strip's boxes, the monitor's timer and the
// one message the player shows.
class PlayerView {
 public:
  virtual ~PlayerView() = default;
  virtual void SetElapsedText(const std::u16string& text) = 0;  // "mm:ss" heard so far
  virtual void SetTotalText(const std::u16string& text) = 0;    // the track's length
  virtual void SetTitleText(const std::u16string& text) = 0;    // the title line
  virtual bool Ticked(OptionBox box) const = 0;                 // random play, single repeat
  virtual void StopMonitor() = 0;                               // the playback monitor's timer
  virtual void StartMonitor() = 0;
  // "ファイルが開けません" in a modal box; returns when the user has closed it.
  virtual void ShowCannotOpen() = 0;
};

}  // namespace sorane
