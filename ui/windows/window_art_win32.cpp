#include "ui/windows/window_art_win32.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "assets/generator/icon.h"
#include "assets/resource_ids.h"
#include "ui/layout/geometry.h"

namespace sorane {
namespace {

int BitmapIdOf(PlayerWindow which) {
  switch (which) {
    case PlayerWindow::Playlist:
      return IDB_PLAYLIST_PICTURE;
    case PlayerWindow::Options:
      return IDB_OPTIONS_PICTURE;
    case PlayerWindow::Main:
      break;
  }
  return IDB_MAIN_PICTURE;
}

// A top-down DIB section of the size and depth, its bits handed out for filling.
UniqueBitmap MakeDib(int width, int height, int bits_per_pixel, void** bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = static_cast<WORD>(bits_per_pixel);
  info.bmiHeader.biCompression = BI_RGB;
  return UniqueBitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0));
}

}  // namespace

UniqueBitmap LoadWindowPicture(PlayerWindow which, int dpi) {
  if (dpi == kBaseDpi) {
    return UniqueBitmap(static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr),
                                                        MAKEINTRESOURCEW(BitmapIdOf(which)),
                                                        IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
  }
  const PaintedPicture& painted = PaintWindowPicture(which, dpi);
  void* bits = nullptr;
  UniqueBitmap bitmap = MakeDib(painted.width, painted.height, 24, &bits);
  if (!bitmap || !bits) return {};
  std::memcpy(bits, painted.rows.data(), painted.rows.size());
  GdiFlush();
  return bitmap;
}

UniqueIcon LoadPlayerIcon(int size) {
  if (size == 32) {
    return UniqueIcon(static_cast<HICON>(LoadImageW(
        GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_SORANE), IMAGE_ICON, 32, 32, 0)));
  }
  if (size <= 0 || size > 256) return {};
  const art::RgbaImage image = art::PaintIconRgba(size);
  void* bits = nullptr;
  UniqueBitmap colour = MakeDib(size, size, 32, &bits);
  if (!colour || !bits) return {};
  auto* out = static_cast<std::uint8_t*>(bits);
  for (std::size_t i = 0; i < image.rgba.size(); i += 4) {  // RGBA to the DIB's BGRA
    out[i] = image.rgba[i + 2];
    out[i + 1] = image.rgba[i + 1];
    out[i + 2] = image.rgba[i];
    out[i + 3] = image.rgba[i + 3];
  }
  GdiFlush();
  // With a 32-bit colour image the alpha channel is the transparency; the mask, set where the
  // image is wholly clear, is what drawing without alpha falls back on.
  const int mask_stride = (size + 15) / 16 * 2;
  std::vector<std::uint8_t> mask_bits(static_cast<std::size_t>(mask_stride) * size, 0);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (image.rgba[(static_cast<std::size_t>(y) * size + x) * 4 + 3] == 0) {
        mask_bits[static_cast<std::size_t>(y) * mask_stride + x / 8] |=
            static_cast<std::uint8_t>(0x80 >> (x % 8));
      }
    }
  }
  UniqueBitmap mask(CreateBitmap(size, size, 1, 1, mask_bits.data()));
  if (!mask) return {};
  ICONINFO icon{};
  icon.fIcon = TRUE;
  icon.hbmColor = colour.get();
  icon.hbmMask = mask.get();
  return UniqueIcon(CreateIconIndirect(&icon));
}

}  // namespace sorane
