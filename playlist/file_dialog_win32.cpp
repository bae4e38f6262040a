/*
 * Shows the system Open and Save dialogs and returns the chosen name or names as UTF-16, with no
 * code page conversion. Each method builds its strings in a RecordText, has MakeRecord point an
 * OPENFILENAMEW at them, and sets the buffer limits before calling open_ or save_. The dialog
 * overwrites the file buffer, and OpenDialogResult trims it to the chosen text. Only a confirmed
 * Save changes the object's state, the remembered filter index.
 */
#include "playlist/file_dialog_win32.h"

#include <cstddef>

#include "core/win32/ansi.h"
#include "playlist/dialog_text.h"

namespace sorane {
namespace {

// lpTemplateName lies at 72 with 4-byte pointers, and 72 + 4 is 76; wider pointers would break the
// match and stop the build.
static_assert(offsetof(OPENFILENAMEW, lpTemplateName) + sizeof(LPCWSTR) == 76,
              "the record the dialogs are given ends at lpTemplateName");

constexpr std::u16string_view kOpenFilter = u"mp3ファイル (*.mp3)|*.mp3";

// The initial name followed by NULs up to `size` characters; a name that does not fit is
// cut, keeping one NUL.
std::u16string FileBuffer(std::u16string_view initial_file, std::size_t size) {
  std::u16string buffer(initial_file);
  // A 256-character name with size 256 is cut to 255, then padded back to 256 with one NUL.
  if (buffer.size() >= size) buffer.resize(size - 1);
  buffer.resize(size, '\0');
  return buffer;
}

// The text fields of one record; they must outlive the dialog call.
struct RecordText {
  std::u16string filter;
  std::u16string file;
  std::u16string file_title;
  std::optional<std::u16string> title;
};

// wchar_t has 16 bits on Windows, like char16_t. The result is writable, as the dialog fills these
// buffers in place.
wchar_t* Chars(std::u16string& text) { return reinterpret_cast<wchar_t*>(text.data()); }

OPENFILENAMEW MakeRecord(HWND owner, std::uint32_t flags, std::int32_t filter_index,
                         RecordText& text) {
  OPENFILENAMEW record{};
  record.lStructSize = OPENFILENAME_SIZE_VERSION_400W;
  record.hwndOwner = owner == kForegroundOwner ? GetForegroundWindow() : owner;
  record.hInstance = GetModuleHandleW(nullptr);
  record.lpstrFilter = W(text.filter);
  record.nFilterIndex = static_cast<DWORD>(filter_index);
  record.Flags = flags;
  record.lpstrFile = Chars(text.file);
  record.lpstrFileTitle = Chars(text.file_title);
  // nullopt gives a null pointer, for which the system uses its default title.
  record.lpstrTitle = text.title ? W(*text.title) : nullptr;
  record.lpfnHook = nullptr;
  return record;
}

}  // namespace

std::u16string FileDialog::ChooseFileToOpen(HWND owner, std::uint32_t flags, std::u16string_view,
                                            std::int32_t filter_index,
                                            const std::optional<std::u16string>& title,
                                            std::u16string_view initial_file) {
  const bool multiple = (flags & OFN_ALLOWMULTISELECT) != 0;
  RecordText text;
  text.filter = ConvertFilter(kOpenFilter);
  // For multiple selection this is 32767 * 64 = 2,097,088 characters.
  text.file = FileBuffer(initial_file, multiple ? kMultipleSelectionBuffer : 4096);
  text.file_title.assign(multiple ? 10240 : 4096, u'\0');
  text.title = title;
  OPENFILENAMEW record = MakeRecord(owner, flags, filter_index, text);
  record.nMaxFile = multiple ? static_cast<DWORD>(text.file.size()) : 260;
  record.nMaxFileTitle = multiple ? 10240 : 260;
  if (!open_(&record)) return {};
  // Copied, because the view points into the local text.file.
  return std::u16string(OpenDialogResult(text.file, multiple));
}

std::u16string FileDialog::ChooseFileToSave(HWND owner, std::uint32_t flags,
                                            std::u16string_view filter, std::int32_t filter_index,
                                            const std::optional<std::u16string>& title,
                                            std::u16string_view initial_file) {
  RecordText text;
  text.filter = ConvertFilter(filter);
  text.file = FileBuffer(initial_file, 256);
  text.file_title.assign(256, u'\0');
  text.title = title;
  OPENFILENAMEW record = MakeRecord(owner, flags, filter_index, text);
  record.nMaxFile = static_cast<DWORD>(text.file.size());
  record.nMaxFileTitle = static_cast<DWORD>(text.file_title.size());
  if (!save_(&record)) return {};
  last_filter_index_ = static_cast<std::int16_t>(record.nFilterIndex);
  return std::u16string(OpenDialogResult(text.file, /*multiple_selection=*/false));
}

}  // namespace sorane
