#pragma once

#include "games/puzzles/sudoku/rules/grid.h"

namespace qh::sudoku {

/// The number of ways to complete the grid: 0, 1, or 2 for any more than one.
int checkSolutions(Grid grid);

}  // namespace qh::sudoku
