/*
 * Keeps two list controls in step, so that the path and the name of an entry share one index.
 * Every change here goes to both lists. Batch brackets longer runs of changes for the lists that
 * can hold back their drawing, which the constructor finds out once.
 */
#include "playlist/playlist.h"

namespace sorane {

Playlist::Playlist(ListControl& paths, ListControl& names)
    : paths_(paths),
      names_(names),
      paths_updates_(dynamic_cast<ListUpdates*>(&paths)),
      names_updates_(dynamic_cast<ListUpdates*>(&names)) {}

Playlist::Batch::Batch(Playlist& playlist) : playlist_(playlist) {
  if (playlist_.paths_updates_) playlist_.paths_updates_->BeginUpdate();
  if (playlist_.names_updates_) playlist_.names_updates_->BeginUpdate();
}

Playlist::Batch::~Batch() {
  if (playlist_.names_updates_) playlist_.names_updates_->EndUpdate();
  if (playlist_.paths_updates_) playlist_.paths_updates_->EndUpdate();
}

bool Playlist::Append(const std::u16string& path, const std::u16string& name) {
  // Both lists are checked before either is touched, so a refusal cannot leave one longer than the
  // other.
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
  Batch batch(*this);
  std::int16_t last = static_cast<std::int16_t>(count - 1);
  std::int16_t j = 0;
  // With entries 0 and 1 of three selected, j stays 0 for two removals while last falls from 2 to
  // 0; the former entry 2 is then tested at 0 and kept.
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
