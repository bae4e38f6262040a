#include "ui/playlist/list_file_dialog_win32.h"

#include "core/ansi_win32.h"
#include "ui/playlist/dialog_record_win32.h"
#include "ui/playlist/dialog_text.h"
#include "playlist/list_files_win32.h"

namespace sorane {
namespace {

constexpr std::size_t kFileNameBuffer = 260;

}  // namespace

bool ListFileDialog::Show(FileDialogFunction dialog, HWND owner, std::uint32_t flags) {
  DialogRecordText text;
  text.filter = ConvertFilter(kListFileFilter);
  text.file = PaddedFileBuffer(file_name_, kFileNameBuffer);
  OPENFILENAMEW record = MakeDialogRecord(owner, flags, /*filter_index=*/1, text);
  if (!dialog(&record)) return false;
  file_name_ = OpenDialogResult(text.file, /*multiple_selection=*/false);
  return true;
}

// A chosen name that no ANSI call can reach ends the command as a failure does: nothing is
// read or written, and "?" in a converted name never reaches the file calls.
void ListFileDialog::OpenListFile(HWND owner, Playlist& playlist) {
  if (!Show(open_, owner, kOpenListFlags)) return;
  if (const auto path = AnsiReachableFilePath(file_name_)) LoadListFile(*path, playlist);
}

void ListFileDialog::SaveListFileAs(HWND owner, const Playlist& playlist) {
  if (playlist.PathCount() == 0) return;
  if (!Show(save_, owner, kSaveListFlags)) return;
  if (const auto path = AnsiReachableFilePath(file_name_)) WriteListFile(*path, playlist);
}

}  // namespace sorane
