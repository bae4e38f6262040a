#pragma once
// The playlist: the hidden list of full paths and the visible list of display names, moved
// together. Entry i is item i of both lists; nothing else in memory holds the playlist.
// No operation here touches the current index or what is playing.
#include <cstdint>
#include <string>

#include "playlist/list_control.h"
#include "playlist/list_updates.h"

namespace sorane {

class Playlist {
 public:
  // Indexes and counts are signed 16-bit, so this is the most entries that can be reached.
  static constexpr std::int16_t kCapacity = 32767;

  // Lists that also offer ListUpdates hold back their drawing during a Batch.
  Playlist(ListControl& paths, ListControl& names);
  Playlist(const Playlist&) = delete;
  Playlist& operator=(const Playlist&) = delete;

  // Groups many changes: the lists draw once, when the outermost batch ends.
  class Batch {
   public:
    explicit Batch(Playlist& playlist);
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

   private:
    Playlist& playlist_;
  };

  // Path to the hidden list, then name to the visible one. False, with both lists left as
  // they were, once the playlist is full.
  bool Append(const std::u16string& path, const std::u16string& name);
  // Hidden list first, then the visible one; an index outside the playlist changes nothing.
  void RemoveAt(std::int16_t index);
  // "曲の削除(&D)": every selected entry goes, but only while some entry has the focus.
  void RemoveSelected();
  // "全て削除(&Q)": the visible list first, then the hidden one.
  void Clear();

  bool Full() const;
  std::int16_t Count() const { return names_.ListCount(); }
  // The writers of list files count the hidden list.
  std::int16_t PathCount() const { return paths_.ListCount(); }
  std::u16string Path(std::int16_t index) const { return paths_.List(index); }
  std::u16string Name(std::int16_t index) const { return names_.List(index); }
  std::int16_t FocusIndex() const { return names_.ListIndex(); }
  // Kept as part of the playlist's surface; no caller in the player.
  bool Selected(std::int16_t index) const { return names_.Selected(index); }

 private:
  ListControl& paths_;
  ListControl& names_;
  ListUpdates* paths_updates_;
  ListUpdates* names_updates_;
};

}  // namespace sorane
