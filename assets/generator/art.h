#pragma once
// Every picture the player embeds, as the bytes of its file.
#include <string>
#include <vector>

#include "assets/generator/bytes.h"

namespace sorane::art {

struct ArtFile {
  std::string name;  // file name in assets/
  Bytes bytes;
};

// main.bmp, playlist.bmp, options.bmp, sorane.ico (the windows' and the tray's icon) and file.ico
// (the executable's icon in Explorer); the same bytes on every run.
std::vector<ArtFile> GenerateArt();

}  // namespace sorane::art
