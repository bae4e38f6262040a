#pragma once
// The text forms FileDialog trades with the system file dialogs.
#include <string>
#include <string_view>

namespace sorane {

// "mp3ファイル (*.mp3)|*.mp3" -> "mp3ファイル (*.mp3)\0*.mp3\0\0": every "|" and every ":"
// becomes a NUL, then the list's two closing NULs.
std::u16string ConvertFilter(std::u16string_view filter);

// The chosen file or files from the file buffer the dialog filled. Single selection: up to
// the first NUL. Multiple selection: everything but the trailing NULs, so that the
// folder-and-names form keeps its inner NULs.
std::u16string_view OpenDialogResult(std::u16string_view file_buffer, bool multiple_selection);

}  // namespace sorane
