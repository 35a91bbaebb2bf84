#pragma once

#include "kit/first_launch_help.h"

namespace qh::sudoku {

/// The help overlay, and its enlarged example.
class SudokuTutorial : public kit::FirstLaunchHelp {
public:
    SudokuTutorial() : FirstLaunchHelp("Sudokufirstlaunch") {}

    Handle<Node> ZoomImageSoduku;

    void CloseSudokututorial() { close(); }
    void OpenSudokututorial() { open(); }
    void OpenZoomHelpImage();
    void CloseZoomHelpImage();
};

}  // namespace qh::sudoku
