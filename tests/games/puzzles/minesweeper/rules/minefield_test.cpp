/*
 * Checks the minefield rules without a scene: the numbers beside mines, how far an opened area
 * spreads, what a flag changes, when a field is finished, and how many mines a random one gets.
 */
#include "games/puzzles/minesweeper/rules/minefield.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qh::minesweeper {
namespace {

Minefield withMines(int width, int height, std::initializer_list<Spot> mines) {
    Minefield field(width, height);
    for (const Spot mine : mines) field.placeMine(mine.x, mine.y);
    // The numbers depend on all the mines, so they are counted after the last one is placed.
    field.countMines();
    return field;
}

TEST(Minefield, WithoutMinesOneTapOpensEverything) {
    Minefield field = withMines(9, 9, {});
    EXPECT_EQ(field.Discover(4, 4).size(), 81u);
    EXPECT_TRUE(field.IsFinished());
    EXPECT_TRUE(field.Discover(0, 0).empty());
}

TEST(Minefield, OpeningSpreadsOnlyStraightFromEmptySquares) {
    // . . x      y = 2
    // . ? .      (1, 1) touches both mines, so it is a 2
    // . . x      y = 0
    Minefield field = withMines(3, 3, {{2, 0}, {0, 2}});
    EXPECT_EQ(field.at(1, 1).adjacentMine, 2);
    EXPECT_EQ(field.AdjacentCount(0, 0), 0);
    // A square outside the board counts as no mine, so squares at the edge need no special case.
    EXPECT_EQ(field.CheckMine(-1, 0), 0);
    EXPECT_EQ(field.CheckMine(2, 0), 1);
    const std::vector<Spot> shown = field.Discover(0, 0);
    // The corner touches no mine and opens the squares beside and above it. Both touch a mine, so
    // the spread ends there, and the diagonal (1, 1) stays closed.
    EXPECT_EQ(shown, (std::vector<Spot>{{0, 0}, {1, 0}, {0, 1}}));
    EXPECT_FALSE(field.at(1, 1).isVisited);
    EXPECT_FALSE(field.IsFinished());
    field.Discover(1, 1);
    field.Discover(2, 1);
    field.Discover(1, 2);
    EXPECT_FALSE(field.IsFinished());
    // Nine squares less two mines leave seven to open. This is the seventh.
    field.Discover(2, 2);
    EXPECT_TRUE(field.IsFinished());
}

TEST(Minefield, AFlaggedSquareInAnOpenedAreaKeepsItsFlagAndCountsAsOpen) {
    Minefield field = withMines(3, 3, {});
    EXPECT_TRUE(field.toggleFlag(1, 1));
    const std::vector<Spot> shown = field.Discover(0, 0);
    // Nine squares less the flagged one, which is not reported but still counts towards finishing.
    EXPECT_EQ(shown.size(), 8u);
    EXPECT_EQ(std::ranges::count(shown, Spot{1, 1}), 0);
    EXPECT_TRUE(field.at(1, 1).isFlagged);
    EXPECT_TRUE(field.IsFinished());
    EXPECT_FALSE(field.toggleFlag(1, 1));
}

TEST(Minefield, EverySquareIsAMineOnItsOwnChance) {
    Random random(11);
    int mines = 0;
    bool counts = true;
    for (int board = 0; board < 400; ++board) {
        const Minefield field = Minefield::random(9, 9, random);
        mines += field.mineCount();
        counts = counts && field.at(4, 4).adjacentMine == field.AdjacentCount(4, 4);
    }
    // The average over 400 boards must lie within half a mine of 81 times the chance for one
    // square; the fixed seed makes the result repeatable.
    EXPECT_NEAR(mines / 400.0, 81 * kMineChance, 0.5);
    EXPECT_TRUE(counts);
}

}  // namespace
}  // namespace qh::minesweeper
