/*
 * Cuts text at its first NUL; without one, find returns npos, which substr takes as "to the end".
 */
#include "core/trim_null.h"

namespace sorane {

std::u16string TrimNull(std::u16string_view text) {
  return std::u16string(text.substr(0, text.find(u'\0')));
}

}  // namespace sorane
