#include "playlist/list_files_win32.h"

#include <windows.h>

#include "core/ansi_win32.h"
#include "playlist/file_existence_win32.h"
#include "playlist/file_streams_win32.h"
#include "playlist/list_file.h"

namespace sorane {
namespace {

constexpr TextCodec kAnsi{&ToAnsi, &FromAnsi};

void ShowSaveFailure() { MessageBoxW(GetActiveWindow(), L"", L"Sorane", MB_OK); }

}  // namespace

void LoadListFile(std::u16string_view path, Playlist& playlist) {
  FileReader source(path);
  if (!source.opened()) return;
  ReadPlaylist(source, kAnsi, FindFileExistence(), playlist);
}

bool WriteListFile(std::u16string_view path, const Playlist& playlist) {
  ReplacingFileWriter sink(path);
  // The order matters: a failed step stops the chain before Commit, and the sink's destructor then
  // deletes its temporary file while the target stays.
  return sink.opened() && WritePlaylist(playlist, kAnsi, sink) && sink.Commit();
}

void SaveListFile(std::u16string_view path, const Playlist& playlist,
                  const std::function<void()>& report_failure) {
  if (WriteListFile(path, playlist)) return;
  if (report_failure) {
    report_failure();
  } else {
    ShowSaveFailure();
  }
}

}  // namespace sorane
