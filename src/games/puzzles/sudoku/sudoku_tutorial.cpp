#include "games/puzzles/sudoku/sudoku_tutorial.h"

#include "platform/scene/node.h"
#include "platform/storage/preferences.h"

namespace qh::sudoku {
namespace {
constexpr const char* kFirstLaunchKey = "Sudokufirstlaunch";
}

void SudokuTutorial::onStart() {
    Sudokututorial->setActive(prefs().getInt(kFirstLaunchKey) == 0);
}

void SudokuTutorial::CloseSudokututorial() {
    Sudokututorial->setActive(false);
    prefs().setInt(kFirstLaunchKey, 1);
}

void SudokuTutorial::OpenSudokututorial() {
    Sudokututorial->setActive(true);
}

void SudokuTutorial::OpenZoomHelpImage() {
    ZoomImageSoduku->setActive(true);
}

void SudokuTutorial::CloseZoomHelpImage() {
    ZoomImageSoduku->setActive(false);
}

}  // namespace qh::sudoku
