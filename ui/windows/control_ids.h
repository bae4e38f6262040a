#pragma once
// Child control identifiers. The end-to-end tests find controls by these numbers.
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

inline constexpr UINT_PTR kMonitorTimer = 1;  // playback monitor, 500 ms
inline constexpr UINT_PTR kHotKeyTimer = 2;   // hot-key poll, 100 ms

}  // namespace sorane::ids
