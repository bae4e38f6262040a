#include "assets/generator/sheet.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <system_error>
#include <thread>
#include <vector>

#include "assets/generator/edges.h"
#include "assets/generator/field.h"
#include "assets/generator/fixed.h"
#include "assets/generator/hatching.h"
#include "assets/generator/line_calm.h"
#include "assets/generator/paper.h"
#include "assets/generator/scale.h"
#include "assets/generator/stroke.h"

namespace sorane::art {
namespace {

// Rows are painted a few at a time, all layers of them before the next rows, so that the
// pixels, tooth and calm of the rows a stroke crosses stay in the processor's cache while
// strokes in random order go over them.
constexpr std::size_t kRowsBytes = 256 * 1024;

// What every band of the sheet is painted from: read only while the bands are painted,
// except for the rows of the canvas, tooth and calm that a band paints.
struct Painting {
  const PixelGrid& grid;
  const Paper& paper;
  const LineCalm& line_calm;
  const SheetEdges& edges;
  const std::vector<PlacedStroke>& strokes;
  Field& tooth;
  Field& calm;
  Canvas& canvas;
};

// Every pixel of the rows receives the same layers in the same order as on a sheet painted
// in one piece, and no pixel outside them is touched.
void PaintRows(const Painting& p, RowBand rows) {
  p.paper.RaiseTooth(p.tooth, rows);
  p.line_calm.Fill(p.calm, rows);
  p.paper.PaintGround(p.canvas, p.tooth, rows);
  for (const PlacedStroke& stroke : p.strokes) {
    if (stroke.rows.first < rows.end && stroke.rows.end > rows.first) {
      DrawStroke(p.canvas, stroke, p.grid, p.tooth, p.calm, rows);
    }
  }
  p.edges.PaintRims(p.canvas, p.tooth, rows);
  p.edges.PaintShadows(p.canvas, p.tooth, rows);
}

void PaintBand(const Painting& p, RowBand band) {
  const std::size_t row_bytes =
      static_cast<std::size_t>(p.grid.width()) * (sizeof(Colour) + 2 * sizeof(std::int32_t));
  const int step =
      static_cast<int>(std::max<std::size_t>(1, kRowsBytes / std::max<std::size_t>(1, row_bytes)));
  for (int first = band.first; first < band.end; first += step) {
    PaintRows(p, {first, std::min(band.end, first + step)});
  }
}

}  // namespace

SheetLayout LayOutSheet(const SheetSize& size) {
  const int height = std::max({size.playlist_height, size.main_height, size.options_height});
  return {size.main_width + size.playlist_width,
          height,
          {0, 0, size.main_width, size.main_height},
          {size.main_width, 0, size.playlist_width, size.playlist_height},
          {0, height - size.options_height, size.main_width, size.options_height}};
}

Sheet PaintSheet(int dpi, const SheetSize& size, int threads) {
  const SheetLayout layout = LayOutSheet(size);
  const PixelGrid grid(Scale(dpi), layout.width, layout.height);
  const Paper paper(grid);
  const LineCalm line_calm(grid, size.main_width);
  const SheetEdges edges(grid);
  std::vector<PlacedStroke> strokes;
  for (const Stroke& s : HatchStrokes(grid.scale.DesignPixels(layout.width),
                                      grid.scale.DesignPixels(layout.height))) {
    strokes.push_back(PlaceStroke(s, grid));
  }

  Field tooth(layout.width, layout.height, 0);
  Field calm(layout.width, layout.height, kOne);
  Sheet sheet{Canvas(layout.width, layout.height, Colour{0, 0, 0}), layout.main, layout.playlist,
              layout.options};
  const Painting painting{grid, paper, line_calm, edges, strokes, tooth, calm, sheet.canvas};

  const int bands = std::clamp(threads, 1, std::max(1, layout.height));
  const auto band = [&](int i) {
    return RowBand{layout.height * i / bands, layout.height * (i + 1) / bands};
  };
  std::vector<std::thread> helpers;
  for (int i = 1; i < bands; ++i) {
    try {
      helpers.emplace_back(PaintBand, std::cref(painting), band(i));
    } catch (const std::system_error&) {
      PaintBand(painting, band(i));  // no thread to be had: the same band, only later
    }
  }
  PaintBand(painting, band(0));
  for (std::thread& t : helpers) t.join();
  return sheet;
}

}  // namespace sorane::art
