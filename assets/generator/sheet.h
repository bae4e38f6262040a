#pragma once
// The one crayon-hatched sheet that the three window pictures are cut from, so that the
// texture runs on across the joints between the windows; painted for any display scale.
#include "assets/generator/canvas.h"
#include "assets/generator/layout.h"

namespace sorane::art {

// Sizes in device pixels of the three pictures at one display scale, as the windows are
// sized there (the options strip is as wide as the main window).
struct SheetSize {
  int main_width, main_height, playlist_width, playlist_height, options_height;
};
// The sizes at 96 dpi, those of the committed pictures.
inline constexpr SheetSize kDesignSheetSize = {kMainPicture.width, kMainPicture.height,
                                               kPlaylistPicture.width, kPlaylistPicture.height,
                                               kOptionsPicture.height};

// Where the pictures lie on the sheet. The sheet is as tall as the playlist window and the
// options strip lies along its bottom, so both keep the shadow of the sheet's bottom edge.
// Rounded separately, the main window and the options strip together may be a pixel taller
// or shorter than the playlist window: then they share a row, or a row between them belongs
// to neither.
struct SheetLayout {
  int width, height;
  Rect main, playlist, options;
};
SheetLayout LayOutSheet(const SheetSize& size);

struct Sheet {
  Canvas canvas;
  Rect main, playlist, options;
};

// Light ragged rims along the top and left, a dark ragged shadow along the right and
// bottom, quieter hatching where the windows draw their lines; the design of the 96-dpi
// pictures drawn for `dpi` (kMinDpi to kMaxDpi, layout.h). `threads` threads paint a band
// of rows each, 1 (or fewer) paints on the caller's thread alone; the pixels are the same
// either way.
Sheet PaintSheet(int dpi, const SheetSize& size, int threads = 1);

}  // namespace sorane::art
