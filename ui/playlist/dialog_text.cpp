#include "ui/playlist/dialog_text.h"

namespace sorane {

std::u16string ConvertFilter(std::u16string_view filter) {
  std::u16string out(filter);
  for (auto& c : out) {
    if (c == u'|' || c == u':') c = u'\0';
  }
  out.append(2, u'\0');
  return out;
}

std::u16string_view OpenDialogResult(std::u16string_view file_buffer, bool multiple_selection) {
  if (multiple_selection) {
    const auto last = file_buffer.find_last_not_of(u'\0');
    return last == std::u16string_view::npos ? std::u16string_view{}
                                             : file_buffer.substr(0, last + 1);
  }
  return file_buffer.substr(0, file_buffer.find(u'\0'));
}

}  // namespace sorane
