#include "assets/generator/canvas.h"

namespace sorane::art {

Canvas::Canvas(int width, int height, Colour fill)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

}  // namespace sorane::art
