#pragma once
// The crayon strokes that hatch the sheet, in design units: the same strokes at every
// display scale, so the pictures keep their design however finely they are drawn.
#include <vector>

#include "assets/generator/stroke.h"

namespace sorane::art {

// Strokes over a sheet of width x height design pixels and a little beyond its edges, in
// the order they are laid down.
std::vector<Stroke> HatchStrokes(int width, int height);

}  // namespace sorane::art
