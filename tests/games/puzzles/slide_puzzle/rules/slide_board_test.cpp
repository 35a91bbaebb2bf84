/*
 * Checks the sliding puzzle's board: shuffles that can be solved, the parity test against a full
 * search, and which pieces may move. A board is a row-by-row list of pieces in which 0 is the gap.
 */
#include "games/puzzles/slide_puzzle/rules/slide_board.h"

#include <gtest/gtest.h>

#include "../solver.h"

namespace qh::slide_puzzle {
namespace {

std::vector<int> piecesOf(const SlideBoard& board) {
    std::vector<int> pieces;
    for (int cell = 0; cell < board.cells(); ++cell) pieces.push_back(board.pieceAt(cell));
    return pieces;
}

TEST(SlideBoard, EveryShuffleIsUnsolvedAndStartsWithTheGapAtTheBottomRight) {
    Random random(3);
    for (int size = 2; size <= 6; ++size) {
        for (int game = 0; game < 200; ++game) {
            const SlideBoard board = SlideBoard::shuffled(size, random);
            // The last cell, such as 8 on a board of 3 by 3.
            ASSERT_EQ(board.gap(), size * size - 1);
            ASSERT_FALSE(board.done());
            ASSERT_TRUE(board.solvable());
        }
    }
}

TEST(SlideBoard, TheParityTestAgreesWithASearchOfEveryMove) {
    Random random(8);
    int solvable = 0;
    for (int game = 0; game < 500; ++game) {
        const SlideBoard board = SlideBoard::addTiles(3, random);
        const bool reachable = reference::solvable(piecesOf(board));
        EXPECT_EQ(board.solvable(), reachable);
        solvable += reachable;
    }
    // Both answers must come up often among the 500 boards, or the agreement above would prove
    // little.
    EXPECT_GT(solvable, 150);
    EXPECT_LT(solvable, 350);
}

TEST(SlideBoard, APieceSlidesOnlyIntoTheGapBesideItInItsOwnRow) {
    // 1 2 3
    // 4 5 _
    // 7 8 6
    SlideBoard board(3, {1, 2, 3, 4, 5, 0, 7, 8, 6});
    // The result is the step from the piece's cell to the gap at 5: 4 + 1, 2 + 3 and 8 - 3. Cell 6
    // has no such step.
    EXPECT_EQ(board.emptyPosition(4), 1);
    EXPECT_EQ(board.emptyPosition(2), 3);
    EXPECT_EQ(board.emptyPosition(8), -3);
    EXPECT_EQ(board.emptyPosition(6), std::nullopt);
    // Cell 6 starts the next row, so the gap at 5 is not its neighbour.
    SlideBoard wrap(3, {1, 2, 3, 4, 5, 0, 6, 7, 8});
    EXPECT_EQ(wrap.emptyPosition(6), std::nullopt);
    EXPECT_FALSE(board.slide(0));
    // Piece 6 moves up from cell 8 to cell 5, which leaves the gap last and the pieces in order.
    EXPECT_TRUE(board.slide(8));
    EXPECT_TRUE(board.done());
}

}  // namespace
}  // namespace qh::slide_puzzle
