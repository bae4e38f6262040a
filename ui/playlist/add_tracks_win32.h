#pragma once
// AddTracks: the Open dialog with multiple selection, and every chosen track appended.
// Run by the "Eject" button, "取り出し(&E)" and "曲の追加(&A)".
#include <windows.h>

#include "ui/playlist/file_dialog_win32.h"
#include "playlist/playlist.h"

namespace sorane {

// 0x81204. No OFN_ENABLEHOOK: the dialog has no hook procedure, and with the flag but no
// procedure Windows may refuse to open it (CDERR_NOHOOK), where Wine does not check.
inline constexpr std::uint32_t kAddTracksFlags =
    OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT | OFN_HIDEREADONLY;

// `owner` is the main window. Cancel adds nothing, silently.
void AddTracks(HWND owner, Playlist& playlist);
void AddTracks(HWND owner, Playlist& playlist, FileDialog& dialog);

}  // namespace sorane
