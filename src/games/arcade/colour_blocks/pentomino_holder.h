#pragma once

#include <string>
#include <vector>

#include "games/arcade/colour_blocks/game_manager_blocks.h"
#include "games/arcade/colour_blocks/pentomino_unit.h"
#include "games/arcade/colour_blocks/rules/colouring.h"

namespace qh::colour_blocks {

/// One piece: made in the bar, turned by a tap, dragged onto the board.
class PentominoHolder : public Component {
public:
    /// The template of its units: the selected skin's.
    static constexpr const char* kTag = "PentominoHolder";

    std::string polyominoUnitPreFab;
    std::vector<Handle<PentominoUnit>> pentominoUnitList;
    float dragThreshold = 0.2f;
    Vec2 defaultPosition{0};
    Vec2 targetPosition{0};
    bool beingDrag = false;
    int rotatePosition = 0;
    float rotateZAngle = 0;
    bool isRotating = false;
    /// Which of the bar's slots it stands in.
    int slot = 0;

    static inline Handle<PentominoHolder> pentominoObjectBeingDrag;
    static inline Event<PentominoHolder&> PentominoHolderMoved;
    static inline Event<PentominoHolder&> PentominoHolderDroped;
    static inline Event<PentominoHolder&> pentominoSnapToGrid;

    static PentominoInfor::Entry Randompolyomino();
    void CreatePentoMino();
    /// Whether a new unit's colour keeps its group among the units made before it below the clearing
    /// minimum. The unit is not yet in `pentominoUnitList`.
    bool CheckpolyominoNew(const PentominoUnit& unit) const;
    void SetPentominoUnitAtCenter();
    void RotatePentominoHolder();

    void OnTouchStateChanged(GameManagerBlocks::TouchState state);
    static PentominoHolder* FindClosedpolyominoHolder();
    void BeingDrag();
    void CheckAndSnap();
    void ClearNearestGrid();
    void CheckAndClearShadow();
    Task SnapBackToDefaultPosition();

    /// Its units as the rules see them.
    std::vector<PieceUnit> pieceUnits() const;
    void setScale(Vec2 scale);

protected:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override { BeingDrag(); }

private:
    Task rotate();

    TaskHandle rotation_;
    TaskHandle snapBack_;
};

}  // namespace qh::colour_blocks
