/*
 * Shows the system Open and Save dialogs through an ANSI OPENFILENAME record and hands the choice
 * back as UTF-16. Both entry points fill a local RecordText, let MakeRecord point a record into
 * it, set the two buffer limits and call the dialog function held in open_ or save_. The dialog
 * writes its answer into the file buffer, from which OpenDialogResult takes the chosen part. A
 * dialog that returns FALSE gives an empty string.
 */
#include "playlist/c_dialog_win32.h"

#include <cstddef>

#include "core/ansi.h"
#include "playlist/dialog_text.h"

namespace sorane {
namespace {

// With 4-byte pointers lpTemplateName starts at 72 and ends at 76; with wider ones the build stops
// here.
static_assert(offsetof(OPENFILENAMEA, lpTemplateName) + sizeof(LPCSTR) == 76,
              "the record the dialogs are given ends at lpTemplateName");

constexpr std::u16string_view kOpenFilter = u"mp3ファイル (*.mp3)|*.mp3";

// The initial name followed by NULs up to `size` bytes; a name that does not fit is cut,
// keeping one NUL.
std::string FileBuffer(std::u16string_view initial_file, std::size_t size) {
  // Converted first, because `size` counts bytes of the ANSI text, not UTF-16 units.
  std::string buffer = ToAnsi(initial_file);
  // For size 256, a 300-byte name keeps 255 bytes and the second resize supplies the closing NUL.
  if (buffer.size() >= size) buffer.resize(size - 1);
  buffer.resize(size, '\0');
  return buffer;
}

// The text fields of one record; they must outlive the dialog call.
struct RecordText {
  std::string filter;
  std::string file;
  std::string file_title;
  std::optional<std::string> title;
};

// The record only borrows from `text`: resizing or moving its strings after this call could leave
// the dialog with dangling pointers.
OPENFILENAMEA MakeRecord(HWND owner, std::uint32_t flags, std::int32_t filter_index,
                         RecordText& text) {
  OPENFILENAMEA record{};
  record.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
  record.hwndOwner = owner == kForegroundOwner ? GetForegroundWindow() : owner;
  record.hInstance = GetModuleHandleW(nullptr);
  record.lpstrFilter = text.filter.c_str();
  record.nFilterIndex = static_cast<DWORD>(filter_index);
  record.Flags = flags;
  record.lpstrFile = text.file.data();
  record.lpstrFileTitle = text.file_title.data();
  record.lpstrTitle = text.title ? text.title->c_str() : nullptr;
  record.lpfnHook = nullptr;
  return record;
}

std::optional<std::string> AnsiTitle(const std::optional<std::u16string>& title) {
  if (!title) return std::nullopt;
  return ToAnsi(*title);
}

}  // namespace

std::u16string cDialog::OpenFileDialog(HWND owner, std::uint32_t flags, std::u16string_view,
                                       std::int32_t filter_index,
                                       const std::optional<std::u16string>& title,
                                       std::u16string_view initial_file) {
  const bool multiple = (flags & OFN_ALLOWMULTISELECT) != 0;
  RecordText text;
  text.filter = ToAnsi(ConvertFilter(kOpenFilter));
  text.file = FileBuffer(initial_file, multiple ? kMultipleSelectionBuffer : 4096);
  text.file_title.assign(multiple ? 10240 : 4096, '\0');
  text.title = AnsiTitle(title);
  OPENFILENAMEA record = MakeRecord(owner, flags, filter_index, text);
  // For a single file the limits stay at 260 although the buffers hold 4096, so the dialog is
  // never told of more room than there is.
  record.nMaxFile = multiple ? static_cast<DWORD>(text.file.size()) : 260;
  record.nMaxFileTitle = multiple ? 10240 : 260;
  if (!open_(&record)) return {};
  return FromAnsi(OpenDialogResult(text.file, multiple));
}

std::u16string cDialog::SaveFileDialog(HWND owner, std::uint32_t flags, std::u16string_view filter,
                                       std::int32_t filter_index,
                                       const std::optional<std::u16string>& title,
                                       std::u16string_view initial_file) {
  RecordText text;
  text.filter = ToAnsi(ConvertFilter(filter));
  text.file = FileBuffer(initial_file, 256);
  text.file_title.assign(256, '\0');
  text.title = AnsiTitle(title);
  OPENFILENAMEA record = MakeRecord(owner, flags, filter_index, text);
  record.nMaxFile = static_cast<DWORD>(text.file.size());
  record.nMaxFileTitle = static_cast<DWORD>(text.file_title.size());
  if (!save_(&record)) return {};
  // Reached only after the dialog was confirmed, so a cancel keeps the earlier index.
  last_filter_index_ = static_cast<std::int16_t>(record.nFilterIndex);
  return FromAnsi(OpenDialogResult(text.file, /*multiple_selection=*/false));
}

}  // namespace sorane
