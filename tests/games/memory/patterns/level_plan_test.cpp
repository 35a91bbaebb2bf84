/*
 * Checks the rules that set the size of the grid and the number of tiles to find from the levels
 * won, and the random choice of those tiles.
 */
#include <gmock/gmock.h>

#include <set>

#include "games/memory/patterns/rules/level_plan.h"

namespace qh::patterns {
namespace {

TEST(LevelPlan, EachStageAsksForMoreTilesOnALargerGrid) {
    struct Level {
        int won;
        int tiles;
        int columns;
    };
    // A stage starts with as many tiles as columns and adds one per win. The 5-column stage starts
    // at 5 wins with 5 tiles, so 8 wins ask for 8.
    for (const Level level : {Level{0, 3, 3},
                              {1, 4, 3},
                              {2, 4, 4},
                              {4, 6, 4},
                              {5, 5, 5},
                              {8, 8, 5},
                              {9, 6, 6},
                              {13, 10, 6},
                              {14, 7, 7},
                              {26, 14, 8}}) {
        EXPECT_EQ(tilesToFind(level.won), level.tiles) << level.won;
        EXPECT_EQ(gridAfter(level.won).columns, level.columns) << level.won;
    }
    EXPECT_EQ(tilesToFind(5000), kMaxTargets) << "never more than a pattern holds";
}

TEST(LevelPlan, TheGridGrowsOnlyAtTheStartOfAStageByOneRowAndColumn) {
    for (int won = 0; won < 30; ++won) {
        const GridStep step = gridAfter(won);
        EXPECT_EQ(step.grows, won == 2 || won == 5 || won == 9 || won == 14 || won == 20 || won == 27) << won;
        EXPECT_EQ(step.tiles, step.columns * step.columns);
        // At 5 wins the grid grows from 16 tiles to 25; between stages both numbers are equal.
        EXPECT_EQ(step.previousTiles, step.grows ? (step.columns - 1) * (step.columns - 1) : step.tiles);
    }
    EXPECT_EQ(gridAfter(100000).columns, 51);
}

TEST(LevelPlan, TargetsAreDistinctEvenWhenTheyFillTheGrid) {
    Random random(7);
    // Fewer tiles than the grid has, exactly as many, and more: 40 wanted from 9 gives 9.
    for (const int count : {3, 9, 40}) {
        const auto targets = pickTargets(count, 9, random);
        const std::set<int> distinct(targets.begin(), targets.end());
        EXPECT_EQ(distinct.size(), targets.size());
        EXPECT_EQ(targets.size(), static_cast<std::size_t>(std::min(count, 9)));
        EXPECT_TRUE(std::ranges::all_of(targets, [](int each) { return each >= 0 && each < 9; }));
    }
    // A grid of 51 by 51 has 2601 tiles, so here the limit on targets decides, not the grid.
    EXPECT_EQ(pickTargets(500, 2601, random).size(), static_cast<std::size_t>(kMaxTargets));
}

}  // namespace
}  // namespace qh::patterns
