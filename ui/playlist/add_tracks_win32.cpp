#include "ui/playlist/add_tracks_win32.h"

#include "core/ansi_win32.h"
#include "playlist/adders.h"

namespace sorane {

void AddTracks(HWND owner, Playlist& playlist) {
  FileDialog dialog;
  AddTracks(owner, playlist, dialog);
}

void AddTracks(HWND owner, Playlist& playlist, FileDialog& dialog) {
  // The filter text goes unused: the dialog offers its own "*.mp3" filter only.
  const std::u16string result = dialog.ChooseFileToOpen(
      owner, kAddTracksFlags, u"全てのファイル (*.*)| *.*", 1, std::nullopt, u"");
  AddChosenFiles(playlist, result, &AnsiReachablePath);
}

}  // namespace sorane
