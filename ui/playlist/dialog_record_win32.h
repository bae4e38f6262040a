#pragma once
// The one OPENFILENAMEW record the Open and Save dialogs are given, for the playlist's files
// and for the list files alike, and the text it points into. It is the 76-byte record of the
// wide functions, so that names the ANSI code page cannot spell arrive as they are.
#include <windows.h>
#include <commdlg.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sorane {

// The text fields of one record; they must outlive the dialog call. An empty file_title
// gives the record no file-title buffer.
struct DialogRecordText {
  std::u16string filter;  // as ConvertFilter gives it
  std::u16string file;    // the file buffer, see PaddedFileBuffer
  std::u16string file_title;
  std::optional<std::u16string> title;  // nullopt: the dialog's own title
};

// The initial name followed by NULs up to `size` characters; a name that does not fit is
// cut, keeping one NUL.
std::u16string PaddedFileBuffer(std::u16string_view initial_file, std::size_t size);

// The record over `text`, which it points into: the buffers offered at their whole sizes, no
// hook procedure, this program's module as the instance.
OPENFILENAMEW MakeDialogRecord(HWND owner, std::uint32_t flags, std::int32_t filter_index,
                               DialogRecordText& text);

}  // namespace sorane
