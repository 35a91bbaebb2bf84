#pragma once

#include "games/arcade/colour_blocks/rules/shapes.h"
#include "platform/base/color.h"
#include "platform/scene/event.h"
#include "platform/scene/node.h"

namespace qh::colour_blocks {

class PentominoUnit;

/// One cell of the board. Free while no unit stands on it; its colour shows a landing shadow.
class GridUnitBlocks : public Component {
public:
    Cell gridUnitIndex{-1, -1};
    Handle<PentominoUnit> pentominoUnitAtThisPosition;
    /// Of the unit last set here.
    int pentominoUnitColor = 0;

    static inline Event<GridUnitBlocks&> aPentominoHasSetInPlace;

    bool isFree() const { return !pentominoUnitAtThisPosition; }
    void setColor(Color color);
    void OnPentominoSnapToGrid(PentominoUnit& unit, GridUnitBlocks& cell);

protected:
    void onStart() override;
};

}  // namespace qh::colour_blocks
