/*
 * Builds and reads the tip field: "abc" becomes three letters, a NUL and 60 blanks.
 */
#include "ui/tray/tray_tip.h"

namespace sorane {

std::u16string TipField(std::u16string_view text) {
  std::u16string field(text.substr(0, kTipChars - 1));
  field += u'\0';
  field.resize(kTipChars, u' ');
  return field;
}

std::u16string TipText(std::u16string_view field) {
  // Without a NUL, find gives npos and the whole field is kept.
  return std::u16string(field.substr(0, field.find(u'\0')));
}

}  // namespace sorane
