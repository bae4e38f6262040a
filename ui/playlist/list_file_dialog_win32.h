#pragma once
// The main window's file-dialog control for the list-file commands: one object whose
// FileName both dialogs share, so each opens with the name chosen last in either.
#include <windows.h>

#include <cstdint>
#include <string>

#include "ui/playlist/file_dialog_win32.h"
#include "playlist/playlist.h"

namespace sorane {

inline constexpr std::u16string_view kListFileFilter = u"再生リストファイル (*.lst)|*.lst";
inline constexpr std::uint32_t kOpenListFlags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;    // 0x1004
inline constexpr std::uint32_t kSaveListFlags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;  // 6

class ListFileDialog {
 public:
  explicit ListFileDialog(FileDialogFunction open = &ShowOpenFileDialog,
                          FileDialogFunction save = &ShowSaveFileDialog)
      : open_(open), save_(save) {}

  // "リスト読み込み(&O)": choose a list file and append its tracks. Cancel changes nothing.
  void OpenListFile(HWND owner, Playlist& playlist);
  // "リスト書き込み(&S)": choose a file and write the playlist to it; no dialog while the
  // playlist is empty. Cancel and failures end the command without a message.
  void SaveListFileAs(HWND owner, const Playlist& playlist);

  // The name chosen last, as the dialog gave it. Kept as part of the class's surface; no
  // caller in the player.
  const std::u16string& FileName() const { return file_name_; }

 private:
  // Shows one dialog; FileName changes only when a file was chosen.
  bool Show(FileDialogFunction dialog, HWND owner, std::uint32_t flags);

  FileDialogFunction open_;
  FileDialogFunction save_;
  std::u16string file_name_;
};

}  // namespace sorane
