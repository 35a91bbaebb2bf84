#pragma once

#include <optional>

#include "games/arcade/colour_blocks/grid_unit_blocks.h"

namespace qh::colour_blocks {

class PentominoHolder;

/// One square of a piece, and then of the board once it is set.
class PentominoUnit : public Component {
public:
    /// An index into the game's colour list, plus one. Units match when their values are equal.
    enum pentominoColor { Black = 1, White = 2, Red = 3, Green = 4, Blue = 5 };
    static constexpr const char* kTag = "PentominoUnit";
    /// Drawing orders in the world: cells, set units, pieces in the bar, the dragged piece, effects.
    static constexpr int kCellOrder = 1;
    static constexpr int kSetOrder = 2;
    static constexpr int kBarOrder = 3;
    static constexpr int kDragOrder = 6;
    static constexpr int kEffectOrder = 8;

    /// Row and column in the shape's template.
    Cell pentominoUnitIndex{-1, -1};
    int pentominoUnitColor = Black;
    /// The cell it would take, while it has one.
    std::optional<Cell> pentominoDropIndex;
    Handle<GridUnitBlocks> gridUnitUnderThisPentominoUnit;
    /// Set on the unit that fixes the piece's alignment in a placement pass.
    Handle<GridUnitBlocks> nearestGrid;
    bool dropedDown = false;

    static inline Event<PentominoUnit&, GridUnitBlocks&> PentominoUnitSnapedToGrid;

    void SetPentominoUnitColor();
    void OnPentominoHolderMoved(PentominoHolder& piece);
    void OnPentominoHolderDroped(PentominoHolder& piece);
    void OnPentominoSnapToGrid(PentominoHolder& piece);
    void CheckIfOnGridUnitByNearestPosition();
    void ResetShadow();
    void AddShadowOnGrid(GridUnitBlocks& cell);

    /// The grow-in of a new unit.
    void playNew();
    /// Leaves play: its cell is free at once, and a copy of it bursts where it stood.
    void playDestroy();

protected:
    void onStart() override;

private:
    bool belongsTo(const PentominoHolder& piece) const;
};

}  // namespace qh::colour_blocks
