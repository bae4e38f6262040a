#pragma once
// The paper under the crayon: the tooth of its grain and the ground tone laid first.
#include "assets/generator/canvas.h"
#include "assets/generator/field.h"
#include "assets/generator/noise.h"
#include "assets/generator/scale.h"

namespace sorane::art {

class Paper {
 public:
  // Places the grid's columns in the noises once; bands are then painted from it at once.
  explicit Paper(const PixelGrid& grid);

  // Height of the paper's grain (Q16) at the pixels of `band`: fine grain of one device
  // pixel over a coarser grain of the design's size.
  void RaiseTooth(Field& tooth, RowBand band) const;
  // The ground the strokes are laid on, over the pixels of `band`.
  void PaintGround(Canvas& canvas, const Field& tooth, RowBand band) const;

 private:
  const PixelGrid& grid_;
  NoiseColumns grain_, broad_, patchy_;
};

}  // namespace sorane::art
