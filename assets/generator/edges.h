#pragma once
// The sheet's edges: paper left bare by the crayon along the top and the left, and a dark
// shadow along the right and the bottom, as cast by a sheet lying on a desk.
#include <cstdint>
#include <vector>

#include "assets/generator/canvas.h"
#include "assets/generator/field.h"
#include "assets/generator/scale.h"

namespace sorane::art {

class SheetEdges {
 public:
  // Traces the ragged lines along all four edges once; bands are then painted from them.
  explicit SheetEdges(const PixelGrid& grid);

  // Over the pixels of `band`; the tooth breaks up the lines where the crayon stops.
  void PaintRims(Canvas& canvas, const Field& tooth, RowBand band) const;
  void PaintShadows(Canvas& canvas, const Field& tooth, RowBand band) const;

 private:
  const PixelGrid& grid_;
  // Depth of each edge's line along it (1/256 design pixel), by column or by row.
  std::vector<std::int32_t> top_, left_, right_, bottom_;
  // The shadows fade in from the top and left corners (Q16).
  std::vector<std::int32_t> right_start_, bottom_start_;
  std::int32_t right_edge_, bottom_edge_;  // design positions of the sheet's far sides
};

}  // namespace sorane::art
