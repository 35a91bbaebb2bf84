/*
 * Shows and hides the node that ZoomImageSoduku points to, without opening or closing the help
 * overlay.
 */
#include "games/puzzles/sudoku/sudoku_tutorial.h"

#include "platform/scene/node.h"

namespace qh::sudoku {

void SudokuTutorial::OpenZoomHelpImage() {
    ZoomImageSoduku->setActive(true);
}

void SudokuTutorial::CloseZoomHelpImage() {
    ZoomImageSoduku->setActive(false);
}

}  // namespace qh::sudoku
