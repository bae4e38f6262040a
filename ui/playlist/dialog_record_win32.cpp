#include "ui/playlist/dialog_record_win32.h"

#include "core/ansi_win32.h"

namespace sorane {
namespace {

static_assert(offsetof(OPENFILENAMEW, lpTemplateName) + sizeof(LPCWSTR) == 76,
              "the record the dialogs are given ends at lpTemplateName");

wchar_t* Chars(std::u16string& text) { return reinterpret_cast<wchar_t*>(text.data()); }

}  // namespace

std::u16string PaddedFileBuffer(std::u16string_view initial_file, std::size_t size) {
  std::u16string buffer(initial_file);
  if (buffer.size() >= size) buffer.resize(size - 1);
  buffer.resize(size, u'\0');
  return buffer;
}

OPENFILENAMEW MakeDialogRecord(HWND owner, std::uint32_t flags, std::int32_t filter_index,
                               DialogRecordText& text) {
  OPENFILENAMEW record{};
  record.lStructSize = OPENFILENAME_SIZE_VERSION_400W;
  record.hwndOwner = owner;
  record.hInstance = GetModuleHandleW(nullptr);
  record.lpstrFilter = W(text.filter);
  record.nFilterIndex = static_cast<DWORD>(filter_index);
  record.Flags = flags;
  record.lpstrFile = Chars(text.file);
  record.nMaxFile = static_cast<DWORD>(text.file.size());
  if (!text.file_title.empty()) {
    record.lpstrFileTitle = Chars(text.file_title);
    record.nMaxFileTitle = static_cast<DWORD>(text.file_title.size());
  }
  record.lpstrTitle = text.title ? W(*text.title) : nullptr;
  return record;
}

}  // namespace sorane
