#pragma once
// Child control identifiers, and the names the end-to-end tests know the controls by.
#include <cstdint>

namespace sorane::ids {

// Main window
inline constexpr int kPlayButton = 101;
inline constexpr int kStopButton = 102;
inline constexpr int kPrevButton = 103;
inline constexpr int kNextButton = 104;
inline constexpr int kEjectButton = 105;
inline constexpr int kPlaylistButton = 106;  // "PL"
inline constexpr int kOptionsButton = 107;   // "Option"
inline constexpr int kElapsedLabel = 201;
inline constexpr int kTimeStrip = 202;      // the white strip behind the times
inline constexpr int kTimeSeparator = 203;  // "/"
inline constexpr int kTotalLabel = 204;
inline constexpr int kTitleLabel = 205;
// Playlist window; the holder window's full-path list carries the same number.
inline constexpr int kHeadingLabel = 201;  // "PlayList"
inline constexpr int kNameList = 301;
inline constexpr int kPathList = 301;
// Options strip
inline constexpr int kRandomBox = 401;
inline constexpr int kRepeatBox = 402;

// std::uintptr_t is the type Windows calls UINT_PTR, so this header needs no <windows.h>.
inline constexpr std::uintptr_t kMonitorTimer = 1;  // playback monitor, 500 ms
inline constexpr std::uintptr_t kHotKeyTimer = 2;   // hot-key poll, 100 ms

// The controls by window and name, as the end-to-end tests' probe takes them ("main play",
// "holder paths"): the tests never spell a number, so a renumbered control is still the
// one they press, and a name missing here is refused rather than pressing something else.
// The windows are main, playlist, options (the options strip) and holder (the hidden
// window with the full paths and the menus). A button is named by its caption.
struct NamedControl {
  const char* window;
  const char* name;
  int id;
};
inline constexpr NamedControl kNamedControls[] = {
    {"main", "play", kPlayButton},
    {"main", "stop", kStopButton},
    {"main", "prev", kPrevButton},
    {"main", "next", kNextButton},
    {"main", "eject", kEjectButton},
    {"main", "pl", kPlaylistButton},
    {"main", "option", kOptionsButton},
    {"main", "elapsed", kElapsedLabel},
    {"main", "time_strip", kTimeStrip},
    {"main", "separator", kTimeSeparator},
    {"main", "total", kTotalLabel},
    {"main", "title", kTitleLabel},
    {"playlist", "heading", kHeadingLabel},
    {"playlist", "names", kNameList},
    {"holder", "paths", kPathList},
    {"options", "random", kRandomBox},
    {"options", "repeat", kRepeatBox},
};

}  // namespace sorane::ids
