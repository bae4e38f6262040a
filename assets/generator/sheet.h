#pragma once
// The one crayon-hatched sheet that the three window pictures are cut from, so that the
// texture runs on across the joints between the windows; painted for any display scale.
#include "assets/generator/canvas.h"
#include "assets/generator/layout.h"

namespace sorane::art {

// Sizes in device pixels of the three pictures at one display scale, as the windows are
// sized there (form3 is as wide as form1).
struct SheetSize {
  int form1_width, form1_height, form2_width, form2_height, form3_height;
};
// The sizes at 96 dpi, those of the committed pictures.
inline constexpr SheetSize kDesignSheetSize = {kForm1.width, kForm1.height, kForm2.width,
                                               kForm2.height, kForm3.height};

// Where the pictures lie on the sheet. The sheet is as tall as form2 and form3 lies along
// its bottom, so form2 and form3 both keep the shadow of the sheet's bottom edge. Rounded
// separately, form1 and form3 together may be a pixel taller or shorter than form2: then
// form1 and form3 share a row, or a row between them belongs to neither.
struct SheetLayout {
  int width, height;
  Rect form1, form2, form3;
};
SheetLayout LayOutSheet(const SheetSize& size);

struct Sheet {
  Canvas canvas;
  Rect form1, form2, form3;
};

// Light ragged rims along the top and left, a dark ragged shadow along the right and
// bottom, quieter hatching where the windows draw their lines; the design of the 96-dpi
// pictures drawn for `dpi` (kMinDpi to kMaxDpi, layout.h). `threads` threads paint a band
// of rows each, 1 (or fewer) paints on the caller's thread alone; the pixels are the same
// either way.
Sheet PaintSheet(int dpi, const SheetSize& size, int threads = 1);

}  // namespace sorane::art
