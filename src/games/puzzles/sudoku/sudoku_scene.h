/*
 * Declares the function that fills a scene with a sudoku game, on default settings if none are
 * given.
 */
#pragma once

#include "games/puzzles/sudoku/sudoku.h"
#include "platform/scene/scene.h"

namespace qh::sudoku {

void buildSudoku(Scene& scene, const Sudoku::Settings& settings = {});

}  // namespace qh::sudoku
