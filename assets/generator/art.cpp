#include "assets/generator/art.h"

#include "assets/generator/bmp.h"
#include "assets/generator/file_icon.h"
#include "assets/generator/icon.h"
#include "assets/generator/sheet.h"

namespace sorane::art {

std::vector<ArtFile> GenerateArt() {
  const Sheet sheet = PaintSheet(kDesignDpi, kDesignSheetSize);
  std::vector<ArtFile> files;
  files.push_back({"main.bmp", EncodeBmp24(sheet.canvas, sheet.main)});
  files.push_back({"playlist.bmp", EncodeBmp24(sheet.canvas, sheet.playlist)});
  files.push_back({"options.bmp", EncodeBmp24(sheet.canvas, sheet.options)});
  files.push_back({"sorane.ico", EncodeIcon(PaintIcon())});
  files.push_back({"file.ico", EncodeFileIcon()});
  return files;
}

}  // namespace sorane::art
