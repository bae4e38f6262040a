#pragma once
// Times of the main window's display: "mm:ss" with minutes that run on past 59.
#include <cstdint>
#include <string>

namespace sorane {

// Minutes with at least two digits, ":", seconds with two digits: 59 -> "00:59",
// 3665 -> "61:05". A negative count can only come from a confused decoder; it reads
// "00:00" rather than a half-negative time.
std::u16string TimeText(std::int32_t seconds);

}  // namespace sorane
