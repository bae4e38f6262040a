#pragma once
// Reading and writing playlist files by path. The files are named and written in the ANSI
// code page.
#include <functional>
#include <string_view>

#include "playlist/playlist.h"

namespace sorane {

// Appends the tracks of the file whose files exist (startup, with the auto-saved list).
// A missing file adds nothing; reading ends at the first empty line or failure and keeps
// what it appended.
void LoadListFile(std::u16string_view path, Playlist& playlist);

// Writes the whole playlist. The old file is replaced only by a complete new one: on
// failure it stays as it was and the result is false. No message.
bool WriteListFile(std::u16string_view path, const Playlist& playlist);

// The exit step: WriteListFile, and on failure `report_failure` (by default a message box
// with an empty text, an OK button and the caption "Sorane"), after which exit goes on.
void SaveListFile(std::u16string_view path, const Playlist& playlist,
                  const std::function<void()>& report_failure = nullptr);

}  // namespace sorane
