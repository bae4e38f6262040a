#pragma once
// The text forms cDialog trades with the system file dialogs.
#include <string>
#include <string_view>

namespace sorane {

// "mp3ファイル (*.mp3)|*.mp3" -> "mp3ファイル (*.mp3)\0*.mp3\0\0": every "|" and every ":"
// becomes a NUL, then the list's two closing NULs. Done on UTF-16 text, before the record
// goes to the code page: a "|" byte can be the second byte of a double-byte character.
std::u16string ConvertFilter(std::u16string_view filter);

// The chosen file or files from the file buffer the dialog filled (ANSI bytes). Single
// selection: up to the first NUL. Multiple selection: everything but the trailing NULs, so
// that the folder-and-names form keeps its inner NULs. NUL is never part of a double-byte
// character, so cutting the bytes before converting them is safe.
std::string_view OpenDialogResult(std::string_view file_buffer, bool multiple_selection);

}  // namespace sorane
