#pragma once
// The one crayon-hatched sheet that the three window pictures are cut from, so that the
// texture runs on across the joints between the windows.
#include "assets/generator/canvas.h"

namespace sorane::art {

// kSheetWidth x kSheetHeight (layout.h): light ragged rims along the top and left, a dark
// ragged shadow along the right and bottom, quieter hatching where the windows draw lines.
Canvas PaintSheet();

}  // namespace sorane::art
