/*
 * Counts filled squares: over the grid from the stored digits, around one square from set bits,
 * counting shared squares repeatedly.
 */
#include "games/puzzles/sudoku/rules/grid.h"

#include <algorithm>
#include <bit>

namespace qh::sudoku {

int Grid::filled() const {
    return kSquares - static_cast<int>(std::ranges::count(digits_, 0));
}

int Grid::filledAround(int square) const {
    return std::popcount(rows_[rowOf(square)]) + std::popcount(columns_[columnOf(square)]) +
           std::popcount(boxes_[boxOf(square)]);
}

}  // namespace qh::sudoku
