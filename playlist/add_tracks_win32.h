#pragma once
// AddTracks: the Open dialog with multiple selection, and every chosen track appended.
// Run by the "Eject" button, "取り出し(&E)" and "曲の追加(&A)".
#include <windows.h>

#include "playlist/c_dialog_win32.h"
#include "playlist/playlist.h"

namespace sorane {

// OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT | OFN_ENABLEHOOK | OFN_HIDEREADONLY,
// with no hook procedure.
inline constexpr std::uint32_t kAddTracksFlags = 0x81224;

// `owner` is the main window. Cancel adds nothing, silently.
void AddTracks(HWND owner, Playlist& playlist);
void AddTracks(HWND owner, Playlist& playlist, cDialog& dialog);

}  // namespace sorane
