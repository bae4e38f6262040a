#include "assets/generator/art.h"

#include "assets/generator/bmp.h"
#include "assets/generator/file_icon.h"
#include "assets/generator/icon.h"
#include "assets/generator/sheet.h"

namespace sorane::art {

std::vector<ArtFile> GenerateArt() {
  const Sheet sheet = PaintSheet(kDesignDpi, kDesignSheetSize);
  std::vector<ArtFile> files;
  files.push_back({"form1.bmp", EncodeBmp24(sheet.canvas, sheet.form1)});
  files.push_back({"form2.bmp", EncodeBmp24(sheet.canvas, sheet.form2)});
  files.push_back({"form3.bmp", EncodeBmp24(sheet.canvas, sheet.form3)});
  files.push_back({"sorane.ico", EncodeIcon(PaintIcon())});
  files.push_back({"file.ico", EncodeFileIcon()});
  return files;
}

}  // namespace sorane::art
