#pragma once
// Where the windows draw their 3-pixel double lines over the pictures, the hatching is
// quieter, so that the lines stand on a calm ground.
#include <cstdint>
#include <vector>

#include "assets/generator/field.h"
#include "assets/generator/scale.h"

namespace sorane::art {

class LineCalm {
 public:
  // The lines lie where layout.h puts them in the design; main_width is the width of the
  // main window's picture in device pixels, where the playlist window's begins.
  LineCalm(const PixelGrid& grid, int main_width);

  // How much of each stroke a pixel of `band` takes (Q16): 1 away from the lines, about a
  // third near a pair of lines and between them.
  void Fill(Field& calm, RowBand band) const;

 private:
  // The calm is the least of a term of the column alone and one of the column and the row.
  const PixelGrid& grid_;
  std::vector<std::int32_t> vertical_;          // near the vertical lines
  std::vector<std::int32_t> horizontal_reach_;  // how far the horizontal lines' calm reaches
};

}  // namespace sorane::art
