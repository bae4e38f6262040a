/*
 * Asks for a list file's name, then loads that file into the playlist or writes the playlist to
 * it. Both commands go through Show, which starts the dialog with file_name_ and stores the
 * confirmed choice back there, so the next dialog opens with the last name.
 */
#include "playlist/common_dialog_win32.h"

#include "core/ansi.h"
#include "playlist/dialog_text.h"
#include "playlist/list_files_win32.h"

namespace sorane {
namespace {

constexpr std::size_t kFileNameBuffer = 260;

}  // namespace

bool CommonDialog::Show(FileDialogFunction dialog, HWND owner, std::uint32_t flags) {
  const std::string filter = ToAnsi(ConvertFilter(kListFileFilter));
  std::string file = ToAnsi(file_name_);
  // Leaves room for a NUL: a 300-byte name is cut to 259.
  if (file.size() >= kFileNameBuffer) file.resize(kFileNameBuffer - 1);
  file.resize(kFileNameBuffer, '\0');

  OPENFILENAMEA record{};
  record.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
  record.hwndOwner = owner;
  record.hInstance = GetModuleHandleW(nullptr);
  record.lpstrFilter = filter.c_str();
  record.nFilterIndex = 1;
  record.lpstrFile = file.data();
  record.nMaxFile = static_cast<DWORD>(file.size());
  record.Flags = flags;
  // file_name_ changes only after this test, so a cancel keeps the earlier name.
  if (!dialog(&record)) return false;
  file_name_ = FromAnsi(OpenDialogResult(file, /*multiple_selection=*/false));
  return true;
}

void CommonDialog::OpenListFile(HWND owner, Playlist& playlist) {
  if (!Show(open_, owner, kOpenListFlags)) return;
  LoadListFile(file_name_, playlist);
}

void CommonDialog::SaveListFileAs(HWND owner, const Playlist& playlist) {
  if (playlist.PathCount() == 0) return;
  if (!Show(save_, owner, kSaveListFlags)) return;
  WriteListFile(file_name_, playlist);
}

}  // namespace sorane
