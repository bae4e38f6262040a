#pragma once
// The system Open and Save dialogs through the 76-byte OPENFILENAME record. The
// record is the wide one, so that names the ANSI code page cannot spell arrive as they are
// and the adders can find a name for them that it can.
#include <windows.h>
#include <commdlg.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/playlist/dialog_library_win32.h"

namespace sorane {

// ShowOpenFileDialog and ShowSaveFileDialog have this type; tests put a recorder in their place.
using FileDialogFunction = BOOL(WINAPI*)(LPOPENFILENAMEW);

// An owner of -1 stands for the window in the foreground.
inline const HWND kForegroundOwner = reinterpret_cast<HWND>(static_cast<INT_PTR>(-1));

class FileDialog {
 public:
  // With multiple selection the file buffer is this large (in characters): room for as many
  // names as the playlist can take at 64 characters each. 4,096 was too small for a folder
  // of albums, and the dialog then failed without a word.
  static constexpr std::size_t kMultipleSelectionBuffer = 32767 * 64;

  explicit FileDialog(FileDialogFunction open = &ShowOpenFileDialog,
                      FileDialogFunction save = &ShowSaveFileDialog)
      : open_(open), save_(save) {}

  // The chosen file, or with OFN_ALLOWMULTISELECT the folder and the names separated by
  // NULs (or one full path); "" on cancel or failure. `filter` is not used: the dialog
  // always offers "mp3ファイル (*.mp3)|*.mp3".
  std::u16string ChooseFileToOpen(HWND owner, std::uint32_t flags, std::u16string_view filter,
                                  std::int32_t filter_index,
                                  const std::optional<std::u16string>& title,
                                  std::u16string_view initial_file);
  // The Save dialog and LastFilterIndex are kept as part of the file-dialog class's surface;
  // no caller in the player (list files are saved through ListFileDialog).
  // The chosen path; "" on cancel or failure. Remembers the filter index that was chosen.
  std::u16string ChooseFileToSave(HWND owner, std::uint32_t flags, std::u16string_view filter,
                                  std::int32_t filter_index,
                                  const std::optional<std::u16string>& title,
                                  std::u16string_view initial_file);
  // The filter index of the last Save dialog that completed; 0 before.
  std::int16_t LastFilterIndex() const { return last_filter_index_; }

 private:
  FileDialogFunction open_;
  FileDialogFunction save_;
  std::int16_t last_filter_index_ = 0;
};

}  // namespace sorane
