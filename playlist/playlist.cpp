#include "playlist/playlist.h"

namespace sorane {

bool Playlist::Append(const std::u16string& path, const std::u16string& name) {
  if (Full()) return false;
  paths_.AddItem(path);
  names_.AddItem(name);
  return true;
}

void Playlist::RemoveAt(std::int16_t index) {
  if (index < 0 || index >= Count()) return;
  paths_.RemoveItem(index);
  names_.RemoveItem(index);
}

void Playlist::RemoveSelected() {
  const std::int16_t count = names_.ListCount();
  const std::int16_t focus = names_.ListIndex();
  if (count == 0 || focus < 0 || focus >= count) return;
  std::int16_t last = static_cast<std::int16_t>(count - 1);
  std::int16_t j = 0;
  while (j <= last) {
    if (names_.Selected(j)) {
      // The next entry moves up into place j, so j stays.
      paths_.RemoveItem(j);
      names_.RemoveItem(j);
      --last;
    } else {
      ++j;
    }
  }
}

void Playlist::Clear() {
  names_.Clear();
  paths_.Clear();
}

bool Playlist::Full() const {
  return paths_.ListCount() >= kCapacity || names_.ListCount() >= kCapacity;
}

}  // namespace sorane
