#include "ui/layout/screen_placement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace sorane {
namespace {

// The length of [a, a + a_size) that lies in [b, b + b_size); in 64 bits, as places from a
// settings file may be anywhere in the int range.
std::int64_t Overlap(std::int64_t a, std::int64_t a_size, std::int64_t b, std::int64_t b_size) {
  return std::max<std::int64_t>(0, std::min(a + a_size, b + b_size) - std::max(a, b));
}

// The start of a span of `size` moved the least so that it lies in [lo, lo + room); a span
// larger than the room starts at lo.
std::int64_t ClampSpan(std::int64_t start, std::int64_t size, std::int64_t lo, std::int64_t room) {
  if (size >= room) return lo;
  return std::clamp(start, lo, lo + room - size);
}

}  // namespace

std::optional<PixelPoint> ReachablePlace(const PixelRect& window,
                                         const std::vector<PixelRect>& work_areas, int piece) {
  const std::int64_t need_x = std::min(piece, window.width);
  const std::int64_t need_y = std::min(piece, window.height);
  for (const PixelRect& area : work_areas) {
    if (Overlap(window.left, window.width, area.left, area.width) >= need_x &&
        Overlap(window.top, window.height, area.top, area.height) >= need_y) {
      return std::nullopt;
    }
  }
  std::optional<PixelPoint> best;
  double best_distance = std::numeric_limits<double>::max();
  for (const PixelRect& area : work_areas) {
    if (area.width <= 0 || area.height <= 0) continue;
    const std::int64_t x = ClampSpan(window.left, window.width, area.left, area.width);
    const std::int64_t y = ClampSpan(window.top, window.height, area.top, area.height);
    const auto dx = static_cast<double>(x - window.left), dy = static_cast<double>(y - window.top);
    const double distance = dx * dx + dy * dy;
    if (distance < best_distance) {
      best_distance = distance;
      best = PixelPoint{static_cast<int>(x), static_cast<int>(y)};
    }
  }
  return best;
}

}  // namespace sorane
