#pragma once
// The pictures of the player's windows at the scale they are drawn at. At 96 dpi they are
// the bitmaps embedded in the program; at any other scale they are painted by the same
// generator for the exact size the window has there, so that they are as sharp as at 100 %
// instead of a 96-dpi bitmap stretched.
#include <windows.h>

#include "core/handles_win32.h"
#include "ui/layout/window_pictures.h"

namespace sorane {

// The background of the window, of its size in pixels at the scale `dpi`.
UniqueBitmap LoadWindowPicture(PlayerWindow which, int dpi);

// The player's icon, `size` pixels square: the embedded 32 x 32 image in 16 colours at that
// size, the same design painted in full colour at any other.
UniqueIcon LoadPlayerIcon(int size);

}  // namespace sorane
