#pragma once

#include <vector>

#include "platform/base/color.h"
#include "platform/base/random.h"

namespace qh::chimp {

inline constexpr int kColumns = 7;
inline constexpr int kRows = 9;
inline constexpr int kMostNumbers = 17;

/// Where one number of a level lies: cell c is at column c mod 7 and row c div 7, from the top left.
struct Placed {
    int value;
    int cell;
};

/// The numbers 1 to `level` on distinct cells. The last one dealt is always `level`, and the top-left cell
/// is never used.
std::vector<Placed> dealLevel(int level, Random& random);

/// A number's button and text colours in the growing mode.
struct NumberColors {
    Color button;
    Color text;
};
NumberColors growingColors(int number);

/// Wins over attempts as a whole percentage, halves to even.
int winPercentage(int wins, int attempts);

}  // namespace qh::chimp
