#pragma once

#include "core/first_launch_tutorial.h"

namespace qh::sudoku {

/// The help overlay, and its enlarged example.
class SudokuTutorial : public FirstLaunchTutorial {
public:
    SudokuTutorial() : FirstLaunchTutorial("Sudokufirstlaunch") {}

    Handle<Node> ZoomImageSoduku;

    void CloseSudokututorial() { close(); }
    void OpenSudokututorial() { open(); }
    void OpenZoomHelpImage();
    void CloseZoomHelpImage();
};

}  // namespace qh::sudoku
