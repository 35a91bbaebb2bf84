#pragma once

#include <vector>

#include "platform/base/random.h"

namespace qh::patterns {

/// Most targets a level may ask for.
inline constexpr int kMaxTargets = 100;

/// Levels come in stages: stage s starts after 2s + s(s - 1)/2 levels won, lasts s + 2 levels, is played
/// on a grid of s + 3 columns and asks for s + 3, s + 4, ... tiles.
int tilesToFind(int levelsWon);

/// What the grid must become once `levelsWon` levels have been won.
struct GridStep {
    /// Columns, and so rows, of the grid.
    int columns = 3;
    int tiles = 9;
    /// Tiles that were there before this step.
    int previousTiles = 9;
    bool grows = false;
};
GridStep gridAfter(int levelsWon);

/// Distinct tile indices below `tiles`, as many as asked for and there are tiles.
std::vector<int> pickTargets(int count, int tiles, Random& random);

}  // namespace qh::patterns
