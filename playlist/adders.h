#pragma once
// The steps every adder takes a candidate path through: form the display name, test for a
// track, (list files only) test that the file exists, cut the name, append.
#include <optional>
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

// The name under which a chosen or dropped file is kept: the path itself, another name of
// the same file, or nullopt when the file cannot be kept. The dialog and the shell hand over
// names the ANSI calls cannot always spell; the Windows side answers with AnsiReachablePath.
using KeptPath = std::optional<std::u16string> (*)(std::u16string_view path);

// Dropped files, in the order of the drop. A path that is not a track (judged by the name
// that was dropped), has no kept name or is too short for a display name is skipped; a full
// playlist ends the adding silently. The kept name is stored and named.
void AddDroppedPaths(Playlist& playlist, std::span<const std::u16string> paths, KeptPath keep);

// Steps 3 to 5 of AddTracks: `result` is what the multiple-selection Open dialog returned,
// one full path, or the folder and the file names separated by NULs, or "" after a cancel.
// Each path is kept as AddDroppedPaths keeps it.
void AddChosenFiles(Playlist& playlist, std::u16string_view result, KeptPath keep);

}  // namespace sorane
