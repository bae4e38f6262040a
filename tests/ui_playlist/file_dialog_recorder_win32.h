#pragma once
// Stands in for GetOpenFileNameW / GetSaveFileNameW: keeps what the record held and answers
// with a prepared file buffer, or as a cancel.
#include <windows.h>
#include <commdlg.h>

#include <optional>
#include <string>

namespace sorane::test {

struct FileDialogRecorder {
  // What the last call was given.
  int calls = 0;
  OPENFILENAMEW record{};
  std::u16string filter;            // up to and with the closing double NUL
  std::u16string initial_file;      // lpstrFile up to its first NUL
  bool file_buffer_zeroed = false;  // everything after the initial name was NUL
  std::optional<std::u16string> title;

  // The answer: nullopt cancels.
  std::optional<std::u16string> reply;
  DWORD reply_filter_index = 0;

  static FileDialogRecorder& Get() {
    static FileDialogRecorder recorder;
    return recorder;
  }
  static void Reset() { Get() = FileDialogRecorder(); }

  static BOOL WINAPI Dialog(LPOPENFILENAMEW record) {
    FileDialogRecorder& r = Get();
    ++r.calls;
    r.record = *record;
    r.filter.clear();
    if (record->lpstrFilter) {
      const auto* f = reinterpret_cast<const char16_t*>(record->lpstrFilter);
      while (f[0] || f[1]) r.filter += *f++;
      r.filter.append(2, u'\0');
    }
    auto* file = reinterpret_cast<char16_t*>(record->lpstrFile);
    r.initial_file = file;
    r.file_buffer_zeroed = true;
    for (DWORD i = static_cast<DWORD>(r.initial_file.size()); i < record->nMaxFile; ++i) {
      if (file[i] != u'\0') r.file_buffer_zeroed = false;
    }
    r.title =
        record->lpstrTitle
            ? std::optional<std::u16string>(reinterpret_cast<const char16_t*>(record->lpstrTitle))
            : std::nullopt;
    if (!r.reply) return FALSE;
    if (r.reply->size() + 2 > record->nMaxFile) return FALSE;  // as the system does
    r.reply->copy(file, r.reply->size());
    file[r.reply->size()] = u'\0';
    file[r.reply->size() + 1] = u'\0';
    if (r.reply_filter_index) record->nFilterIndex = r.reply_filter_index;
    return TRUE;
  }
};

}  // namespace sorane::test
