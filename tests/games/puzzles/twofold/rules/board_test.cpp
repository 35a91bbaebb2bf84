/*
 * Checks the rules of the 4 by 4 merging board without a scene. The tests write numbers straight
 * into cells, where 0 means empty, then make a move or add a tile and compare the cells and the
 * reported result.
 */
#include "games/puzzles/twofold/rules/board.h"

#include <gtest/gtest.h>

namespace qh::twofold {
namespace {

using Line = std::array<int, 4>;

Board withRow(const Line& row) {
    Board board;
    for (int column = 0; column < kSide; ++column) board.at({0, column}).number = row[column];
    return board;
}

Line rowOf(const Board& board, int row = 0) {
    Line line{};
    for (int column = 0; column < kSide; ++column) line[column] = board.at({row, column}).number;
    return line;
}

TEST(TwofoldBoard, RowsCloseUpBeforeTheyMergeAndMergeOncePerMove) {
    struct Case {
        Line before;
        MoveDirection direction;
        Line after;
        int points;
    };
    // Merging starts at the edge moved towards: {2, 2, 2, 0} to the right closes up and joins the
    // last two into {0, 0, 2, 4}. A merged tile does not merge again in that move, so {4, 0, 2, 2}
    // ends as two 4s. Points add up the merged tiles, as in 4 + 8 = 12.
    for (const auto& [before, direction, after, points] : {
             Case{{2, 2, 2, 0}, MoveDirection::Right, {0, 0, 2, 4}, 4},
             Case{{4, 0, 2, 2}, MoveDirection::Right, {0, 0, 4, 4}, 4},
             Case{{2, 2, 4, 4}, MoveDirection::Right, {0, 0, 4, 8}, 12},
             Case{{2, 2, 4, 4}, MoveDirection::Left, {4, 8, 0, 0}, 12},
             Case{{0, 2, 0, 2}, MoveDirection::Left, {4, 0, 0, 0}, 4},
             Case{{8, 4, 2, 2}, MoveDirection::Right, {0, 8, 4, 4}, 4},
             Case{{2, 4, 8, 16}, MoveDirection::Left, {2, 4, 8, 16}, 0},
         }) {
        Board board = withRow(before);
        const Board::Moved moved = board.move(direction);
        EXPECT_EQ(rowOf(board), after);
        EXPECT_EQ(moved.points, points);
        EXPECT_EQ(moved.changed, before != after);
    }
}

TEST(TwofoldBoard, ColumnsMoveUpAndDownAndAMergeTo2048Wins) {
    Board board;
    board.at({0, 2}).number = 1024;
    board.at({3, 2}).number = 1024;
    Board::Moved moved = board.move(MoveDirection::Up);
    EXPECT_EQ(board.at({0, 2}).number, 2048);
    EXPECT_TRUE(moved.won);
    moved = board.move(MoveDirection::Down);
    EXPECT_EQ(board.at({3, 2}).number, 2048);
    // A win belongs to the move that makes the 2048; sliding that tile later does not win again.
    EXPECT_FALSE(moved.won);
}

TEST(TwofoldBoard, AFullBoardWithoutEqualNeighboursCannotMove) {
    Board board;
    // Lays out 2 and 4 like a chessboard, so no two neighbours are equal.
    for (int row = 0; row < kSide; ++row)
        for (int column = 0; column < kSide; ++column)
            board.at({row, column}).number = 2 << ((row + column) % 2);
    EXPECT_FALSE(board.canMove());
    board.at({3, 3}).number = board.at({3, 2}).number;
    EXPECT_TRUE(board.canMove());
    // No equal neighbours are left now, so the empty cell alone makes a move possible.
    board.at({3, 3}).number = 0;
    EXPECT_TRUE(board.canMove());
}

TEST(TwofoldBoard, NewTilesAreMostlyTwosOnEmptyCells) {
    Random random(5);
    int fours = 0;
    for (int game = 0; game < 1000; ++game) {
        Board board = withRow({2, 0, 8, 16});
        const auto place = board.addTile(random);
        ASSERT_TRUE(place);
        EXPECT_NE(*place, (Place{0, 0}));
        fours += board.at(*place).number == 4;
    }
    // About one tile in ten should be a 4, so 1000 tiles give roughly 100.
    EXPECT_NEAR(fours, 100, 40);
    Board full;
    for (int row = 0; row < kSide; ++row)
        for (int column = 0; column < kSide; ++column) full.at({row, column}).number = 2;
    // Equal neighbours could still merge here, but a new tile needs an empty cell and there is
    // none.
    EXPECT_FALSE(full.addTile(random));
}

}  // namespace
}  // namespace qh::twofold
