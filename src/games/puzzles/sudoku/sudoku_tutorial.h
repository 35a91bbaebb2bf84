#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace qh::sudoku {

/// The help overlay, shown until it is first closed, and its enlarged example.
class SudokuTutorial : public Component {
public:
    Handle<Node> Sudokututorial;
    Handle<Node> ZoomImageSoduku;

    void CloseSudokututorial();
    void OpenSudokututorial();
    void OpenZoomHelpImage();
    void CloseZoomHelpImage();

protected:
    void onStart() override;
};

}  // namespace qh::sudoku
