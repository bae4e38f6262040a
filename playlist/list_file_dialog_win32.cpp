#include "playlist/list_file_dialog_win32.h"

#include "core/win32/ansi.h"
#include "playlist/dialog_text.h"
#include "playlist/list_files_win32.h"

namespace sorane {
namespace {

constexpr std::size_t kFileNameBuffer = 260;

}  // namespace

bool ListFileDialog::Show(FileDialogFunction dialog, HWND owner, std::uint32_t flags) {
  std::u16string filter = ConvertFilter(kListFileFilter);
  std::u16string file = file_name_;
  if (file.size() >= kFileNameBuffer) file.resize(kFileNameBuffer - 1);
  file.resize(kFileNameBuffer, u'\0');

  OPENFILENAMEW record{};
  record.lStructSize = OPENFILENAME_SIZE_VERSION_400W;
  record.hwndOwner = owner;
  record.hInstance = GetModuleHandleW(nullptr);
  record.lpstrFilter = W(filter);
  record.nFilterIndex = 1;
  record.lpstrFile = reinterpret_cast<wchar_t*>(file.data());
  record.nMaxFile = static_cast<DWORD>(file.size());
  record.Flags = flags;
  if (!dialog(&record)) return false;
  file_name_ = OpenDialogResult(file, /*multiple_selection=*/false);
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
