#include "ui/layout/window_pictures.h"

#include <algorithm>
#include <thread>

#include "assets/generator/dib.h"
#include "assets/generator/sheet.h"
#include "ui/layout/geometry.h"

namespace sorane {
namespace {

struct PaintedSheet {
  int dpi = 0;
  PaintedPicture main, playlist, options;
};

PaintedPicture Cut(const art::Canvas& canvas, const art::Rect& area) {
  return {area.width, area.height, art::ToDib24(canvas, area)};
}

}  // namespace

const PaintedPicture& PaintWindowPicture(PlayerWindow which, int dpi) {
  static PaintedSheet kept;
  if (kept.dpi != dpi) {
    const art::SheetSize size{TwipsToPixels(kMainWidth, dpi), TwipsToPixels(kMainHeight, dpi),
                              TwipsToPixels(kPlaylistWidth, dpi),
                              TwipsToPixels(kPlaylistHeight, dpi),
                              TwipsToPixels(kOptionsHeight, dpi)};
    // The sheet is painted while the player starts, with every core it has, up to four.
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4);
    const art::Sheet sheet = art::PaintSheet(dpi, size, threads);
    kept = {dpi, Cut(sheet.canvas, sheet.main), Cut(sheet.canvas, sheet.playlist),
            Cut(sheet.canvas, sheet.options)};
  }
  switch (which) {
    case PlayerWindow::Playlist:
      return kept.playlist;
    case PlayerWindow::Options:
      return kept.options;
    case PlayerWindow::Main:
      break;
  }
  return kept.main;
}

}  // namespace sorane
