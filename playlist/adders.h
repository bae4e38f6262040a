#pragma once
// The steps every adder takes a candidate path through: form the display name, test for a
// track, (list files only) test that the file exists, cut the name, append.
#include <span>
#include <string>
#include <string_view>

#include "playlist/existence.h"
#include "playlist/playlist.h"

namespace sorane {

enum class AddOutcome {
  kAdded,
  kRefused,  // not a track, or a listed file that does not exist: the adder goes on
  kNoName,   // too short to form a display name
  kFull,     // the playlist holds as many entries as it can
  kFailed,   // the existence test could not be made
};

// The Open dialog and dropped files: no existence test.
AddOutcome AddTrack(Playlist& playlist, const std::u16string& path);
// List files: the file must exist as well.
AddOutcome AddListedTrack(Playlist& playlist, const std::u16string& path,
                          const FileExistence& existence);

// Dropped files, in the order of the drop. Paths without a name are skipped like refused
// ones; a full playlist ends the adding silently.
void AddDroppedPaths(Playlist& playlist, std::span<const std::u16string> paths);

// Steps 3 to 5 of AddTracks: `result` is what the multiple-selection Open dialog returned,
// one full path, or the folder and the file names separated by NULs, or "" after a cancel.
void AddChosenFiles(Playlist& playlist, std::u16string_view result);

}  // namespace sorane
