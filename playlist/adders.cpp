#include "playlist/adders.h"

#include <optional>

#include "playlist/split.h"
#include "playlist/track_rules.h"

namespace sorane {
namespace {

// Shared by both kinds of adder; `existence` is null for the dialog and for drops.
AddOutcome Add(Playlist& playlist, const std::u16string& path, const FileExistence* existence) {
  if (playlist.Full()) return AddOutcome::kFull;
  std::optional<std::u16string> name = FormDisplayName(path);
  if (!name) return AddOutcome::kNoName;
  const std::size_t position = FindTrackText(path);
  if (position == 0) return AddOutcome::kRefused;
  if (existence) {
    switch (existence->Check(path)) {
      case Existence::kExists:
        break;
      case Existence::kMissing:
        return AddOutcome::kRefused;
      case Existence::kFailed:
        return AddOutcome::kFailed;
    }
  }
  if (!playlist.Append(path, CutDisplayName(std::move(*name), position))) return AddOutcome::kFull;
  return AddOutcome::kAdded;
}

// The dialog and drops skip what they cannot take and stop only when nothing more fits.
bool GoesOn(AddOutcome outcome) { return outcome != AddOutcome::kFull; }

// A short name always ends in ".MP3", so the track test is made on the name the user chose
// first: "é.Mp3" stays refused like "e.Mp3".
AddOutcome AddKeptTrack(Playlist& playlist, const std::u16string& path, KeptPath keep) {
  if (FindTrackText(path) == 0) return AddOutcome::kRefused;
  const std::optional<std::u16string> kept = keep(path);
  if (!kept) return AddOutcome::kRefused;
  return AddTrack(playlist, *kept);
}

}  // namespace

AddOutcome AddTrack(Playlist& playlist, const std::u16string& path) {
  return Add(playlist, path, nullptr);
}

AddOutcome AddListedTrack(Playlist& playlist, const std::u16string& path,
                          const FileExistence& existence) {
  return Add(playlist, path, &existence);
}

void AddDroppedPaths(Playlist& playlist, std::span<const std::u16string> paths, KeptPath keep) {
  Playlist::Batch batch(playlist);
  for (const auto& path : paths) {
    if (!GoesOn(AddKeptTrack(playlist, path, keep))) return;
  }
}

void AddChosenFiles(Playlist& playlist, std::u16string_view result, KeptPath keep) {
  if (result.empty()) return;
  Playlist::Batch batch(playlist);
  TextPieces parts;
  parts.SplitText(result, std::u16string_view(u"\0", 1));
  const std::int32_t count = parts.Count();
  if (count == 1) {
    AddKeptTrack(playlist, parts.Item(1), keep);
    return;
  }
  const std::u16string folder = parts.Item(1);
  for (std::int32_t i = 2; i <= count; ++i) {
    if (!GoesOn(AddKeptTrack(playlist, folder + u'\\' + parts.Item(i), keep))) return;
  }
}

}  // namespace sorane
