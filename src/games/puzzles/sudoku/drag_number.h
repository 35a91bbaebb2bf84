#pragma once

#include "games/puzzles/sudoku/sudoku.h"
#include "platform/ui/drag_area.h"

namespace qh::sudoku {

/// A digit tile of the number bar, dragged onto an open square.
class DragNumber : public Component {
public:
    explicit DragNumber(std::string tileDigit) : digit(std::move(tileDigit)) {}

    std::string digit;
    float maxDropDistance = 36;
    /// Hundreds of units per second on the way back.
    int resetSpeed = 20;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void dragged(const Pointer& pointer);
    void dropped();
    Task reset();
    int target() const;

    Handle<Sudoku> sudoku;
    Vec2 startPosition{0};
    bool returnToStart = false;
    double startTime = 0;
    Vec2 lerpStart{0};
    float journeyLength = 0;
};

}  // namespace qh::sudoku
