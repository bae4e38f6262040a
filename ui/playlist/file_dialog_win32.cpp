#include "ui/playlist/file_dialog_win32.h"

#include "ui/playlist/dialog_record_win32.h"
#include "ui/playlist/dialog_text.h"

namespace sorane {
namespace {

constexpr std::u16string_view kOpenFilter = u"mp3ファイル (*.mp3)|*.mp3";

HWND DialogOwner(HWND owner) { return owner == kForegroundOwner ? GetForegroundWindow() : owner; }

}  // namespace

std::u16string FileDialog::ChooseFileToOpen(HWND owner, std::uint32_t flags, std::u16string_view,
                                            std::int32_t filter_index,
                                            const std::optional<std::u16string>& title,
                                            std::u16string_view initial_file) {
  const bool multiple = (flags & OFN_ALLOWMULTISELECT) != 0;
  DialogRecordText text;
  text.filter = ConvertFilter(kOpenFilter);
  text.file = PaddedFileBuffer(initial_file, multiple ? kMultipleSelectionBuffer : 4096);
  text.file_title.assign(multiple ? 10240 : 4096, u'\0');
  text.title = title;
  OPENFILENAMEW record = MakeDialogRecord(DialogOwner(owner), flags, filter_index, text);
  // A single name is offered MAX_PATH characters of the larger buffers.
  if (!multiple) {
    record.nMaxFile = 260;
    record.nMaxFileTitle = 260;
  }
  if (!open_(&record)) return {};
  return std::u16string(OpenDialogResult(text.file, multiple));
}

std::u16string FileDialog::ChooseFileToSave(HWND owner, std::uint32_t flags,
                                            std::u16string_view filter, std::int32_t filter_index,
                                            const std::optional<std::u16string>& title,
                                            std::u16string_view initial_file) {
  DialogRecordText text;
  text.filter = ConvertFilter(filter);
  text.file = PaddedFileBuffer(initial_file, 256);
  text.file_title.assign(256, u'\0');
  text.title = title;
  OPENFILENAMEW record = MakeDialogRecord(DialogOwner(owner), flags, filter_index, text);
  if (!save_(&record)) return {};
  last_filter_index_ = static_cast<std::int16_t>(record.nFilterIndex);
  return std::u16string(OpenDialogResult(text.file, /*multiple_selection=*/false));
}

}  // namespace sorane
