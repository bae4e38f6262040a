#pragma once
// Device pixels at a display's scale against the pixels of the design, those of the
// pictures at 96 dpi. The design's measures (noise cells, strokes, rims) are kept in design
// units and each device pixel is painted from the design position it covers, so a finer
// display shows the same picture with finer detail. At 96 dpi every conversion is the
// identity, which keeps the committed pictures byte for byte.
#include <cstdint>
#include <vector>

#include "assets/generator/fixed.h"
#include "assets/generator/layout.h"

namespace sorane::art {

class Scale {
 public:
  explicit constexpr Scale(int dpi) : dpi_(static_cast<int>(Clamp(dpi, kMinDpi, kMaxDpi))) {}

  constexpr int dpi() const { return dpi_; }

  // Positions and lengths in 1/256 pixel, rounded down.
  constexpr std::int64_t ToDesign(std::int64_t device) const {
    return FloorDiv(device * kDesignDpi, dpi_);
  }
  // For `design` within +-2^20 (4096 design pixels), as every position on a sheet is. Many
  // pixels take it, so the rounding down is an unsigned division (by a constant, so a
  // multiplication) of the product lifted clear of 0.
  constexpr std::int32_t ToDevice(std::int32_t design) const {
    constexpr std::uint32_t kLift = std::uint32_t{kDesignDpi} << 24;
    const auto lifted = static_cast<std::uint32_t>(design * dpi_) + kLift;
    return static_cast<std::int32_t>(lifted / kDesignDpi) - (1 << 24);
  }

  // Design position of the centre of device pixel `pixel`, counted from the sheet's edge.
  constexpr std::int32_t Centre(int pixel) const {
    return static_cast<std::int32_t>(ToDesign(std::int64_t{pixel} * kPixel + kPixel / 2));
  }
  // Where the design's noise is sampled for a device pixel: half a design pixel before its
  // centre, which at 96 dpi is the pixel's top-left corner, where the design always took it.
  constexpr std::int32_t Corner(int pixel) const { return Centre(pixel) - kPixel / 2; }

  // Whole design pixels that `device_pixels` device pixels cover, rounded up.
  constexpr int DesignPixels(int device_pixels) const {
    return static_cast<int>((std::int64_t{device_pixels} * kDesignDpi + dpi_ - 1) / dpi_);
  }

 private:
  int dpi_;
};

// Centre and Corner of every pixel along one axis of a canvas, looked up instead of divided
// for each of the many times a pixel is painted.
struct AxisPositions {
  AxisPositions(const Scale& scale, int pixels) {
    centre.reserve(static_cast<std::size_t>(pixels));
    corner.reserve(static_cast<std::size_t>(pixels));
    for (int i = 0; i < pixels; ++i) {
      centre.push_back(scale.Centre(i));
      corner.push_back(scale.Corner(i));
    }
  }
  std::vector<std::int32_t> centre, corner;
};

// The design positions of all the pixels of a canvas.
struct PixelGrid {
  PixelGrid(const Scale& s, int width, int height) : scale(s), columns(s, width), rows(s, height) {}
  int width() const { return static_cast<int>(columns.centre.size()); }
  int height() const { return static_cast<int>(rows.centre.size()); }

  Scale scale;
  AxisPositions columns, rows;
};

// Rows [first, end) of a canvas: a band one thread paints, or a few rows of it.
struct RowBand {
  int first, end;
};

}  // namespace sorane::art
