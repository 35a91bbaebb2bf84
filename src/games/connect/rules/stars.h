#pragma once

namespace qh::connect {

inline constexpr int kSecondsPerLevel = 120;

/// 0 to 3 stars for a solved level. Every two links allow one second more.
constexpr int starsFor(int linkCount, int secondsLeft) {
    const int secondsOver = kSecondsPerLevel - secondsLeft - linkCount / 2;
    if (secondsOver <= 5) return 3;
    if (secondsOver <= 15) return 2;
    return secondsOver <= 35 ? 1 : 0;
}

}  // namespace qh::connect
