#pragma once
// Bringing back a main window that the settings put where no screen is any more: saved on
// a monitor that has since been unplugged, or far outside the desktop by a hand-edited
// settings file. Without its title bar, taskbar button or system menu there would be no way
// to reach it, and the exit would save the same place again.
#include <optional>
#include <vector>

#include "ui/layout/geometry.h"

namespace sorane {

// How much of the window must lie on some monitor's work area for it to count as reachable:
// a square of this side, in pixels at 96 dpi.
inline constexpr int kReachablePieceAt96 = 32;

// Where the window must go, or nothing when a piece of `piece` x `piece` pixels of it (or the
// whole window, if it is smaller) already lies inside one of the work areas: then it stays
// exactly where it is. Otherwise it is moved by the shortest distance that puts it wholly
// inside a work area (as much of it as fits, from the top left, when it is larger than the
// area), which is the one of the nearest monitor.
std::optional<PixelPoint> ReachablePlace(const PixelRect& window,
                                         const std::vector<PixelRect>& work_areas, int piece);

}  // namespace sorane
