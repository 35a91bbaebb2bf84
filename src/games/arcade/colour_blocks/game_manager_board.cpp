/*
 * Lays out the cells, turns the sampled pointer into Enter, Move and Exit events in world units,
 * and counts the units of a placed piece as they land. The last unit to land sets off the
 * clearing. Cells are looked up by an index computed from row and column, so gridUnitList has to
 * stay in row order.
 */
#include "games/arcade/colour_blocks/game_manager_blocks.h"
#include "games/arcade/colour_blocks/pentomino_holder.h"
#include "games/arcade/colour_blocks/services_blocks.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"

// The board, the touch sampling and the counting of a placement's units.
namespace qh::colour_blocks {

GridUnitBlocks* GameManagerBlocks::cellAt(Cell cell) const {
    // The column needs its own check: on ten columns, row 0 with column 10 would give index 10,
    // which is the cell at row 1, column 0.
    if (cell.row < 0 || cell.row >= settings.numberOfRows || cell.column < 0 ||
        cell.column >= settings.numberOfColumns)
        return nullptr;
    // On ten columns, row 2 with column 3 gives 23.
    const auto index = static_cast<std::size_t>(cell.row * settings.numberOfColumns + cell.column);
    // Before the grid is generated the list is empty, and each lookup gives null.
    return index < gridUnitList.size() ? gridUnitList[index].get() : nullptr;
}

Board GameManagerBlocks::board() const {
    Board board(settings.numberOfRows, settings.numberOfColumns);
    for (const auto& cell : gridUnitList) {
        // A cleared cell keeps the colour of its last unit, so the colour counts only where a unit
        // stands.
        if (cell && !cell->isFree()) board.set(cell->gridUnitIndex, cell->pentominoUnitColor);
    }
    return board;
}

BoardGeometry GameManagerBlocks::geometry() const {
    // The board is measured from the centre of its top left cell, or from the world's origin while
    // there is no grid.
    const GridUnitBlocks* first = cellAt({0, 0});
    return {first ? first->node().scenePosition() : Vec2{0}, settings.spacing};
}

void GameManagerBlocks::GenerateGrid() {
    for (const auto& cell : gridUnitList) {
        if (cell) cell->node().destroyNow();
    }
    gridUnitList.clear();
    const Vec2 centre = gridPosition ? gridPosition->scenePosition() : Vec2{0};
    for (int r = 0; r < settings.numberOfRows; ++r) {
        for (int c = 0; c < settings.numberOfColumns; ++c) {
            Node* made = scene().instantiate(gridUnitPreFab, node());
            auto* cell = made ? made->get<GridUnitBlocks>() : nullptr;
            if (!cell) continue;
            made->rotation = 0;
            // Rows run downwards, so y falls as r grows. The first cell lands on the centre
            // itself, and SetGridAtCenter moves the whole grid afterwards.
            made->setScenePosition(centre + Vec2{settings.spacing * static_cast<float>(c),
                                                 -settings.spacing * static_cast<float>(r)});
            cell->gridUnitIndex = {r, c};
            cell->setColor(settings.gridDefaultColor);
            gridUnitList.emplace_back(cell);
        }
    }
    SetGridAtCenter();
}

void GameManagerBlocks::SetGridAtCenter() {
    const GridUnitBlocks* topLeft = cellAt({0, 0});
    const GridUnitBlocks* topRight = cellAt({0, settings.numberOfColumns - 1});
    const GridUnitBlocks* bottomLeft = cellAt({settings.numberOfRows - 1, 0});
    if (!topLeft || !topRight || !bottomLeft) return;
    const Vec2 centre = gridPosition ? gridPosition->scenePosition() : Vec2{0};
    // With ten rows and columns at spacing 2 around the origin, x runs from 0 to 18 and y from 0
    // to -18. The middle is (9, -9), and subtracting it puts the top left cell at (-9, 9).
    const Vec2 middle{(topLeft->node().position.x + topRight->node().position.x) / 2,
                      (topLeft->node().position.y + bottomLeft->node().position.y) / 2};
    // The cells are children of this node, which stands at the world's origin.
    const Vec2 shift = middle - (node().toScene().inverse() * centre);
    for (const auto& cell : gridUnitList) {
        if (cell) cell->node().position -= shift;
    }
}

std::optional<Vec2> GameManagerBlocks::worldAt(Vec2 pixel) const {
    const auto* camera = scene().findComponent<Camera>();
    // A pixel outside the viewport gives no position, which CheckTouchState turns into zero.
    if (!camera || !camera->pixelViewport().contains(pixel)) return std::nullopt;
    return camera->toWorld(pixel);
}

void GameManagerBlocks::CheckTouchState() {
    const bool held = input().pointerHeld();
    const auto exit = [this] {
        touching = false;
        TouchStateChange.raise(TouchState::Exit);
    };
    // The old touch ends first, so a release and a new press that fall into the same step give an
    // Exit followed by an Enter.
    if (touching && stepReleased_) exit();
    if (held || (stepPressed_ && !touching)) {
        // A touch is taken where it began, even when the finger has moved on before this step.
        const Vec2 pixel = stepPressed_ && !touching ? input().pressOrigin() : input().pointer();
        const Vec2 p = worldAt(pixel).value_or(Vec2{0});
        if (!touching) {
            lastRayPos = p;
            touchStartPos = p;
            touching = true;
            TouchStateChange.raise(TouchState::Enter);
        } else if (lastRayPos != Vec2{0} && lastRayPos != p) {
            deltaMousePosition = p - lastRayPos;
            lastRayPos = p;
            TouchStateChange.raise(TouchState::Move);
        }
    }
    // A tap shorter than a step is no longer held here, so its Enter and Exit are both raised in
    // this one step.
    if (touching && !held) exit();
}

void GameManagerBlocks::OnPentominoHolderSnapToGrid(PentominoHolder& piece) {
    numberOfMinoHaveToSetInPlace = static_cast<int>(piece.pentominoUnitList.size());
}

void GameManagerBlocks::OnAPentominoHasSetInPlace(GridUnitBlocks& cell) {
    ++numberOfPentominiUnitHasSetInPlace;
    gridUnitHasChanged.emplace_back(cell);
    // For a piece of four units the first three calls stop here, and the fourth checks the whole
    // placement at once.
    if (numberOfPentominiUnitHasSetInPlace != numberOfMinoHaveToSetInPlace) return;
    // Reads gridUnitHasChanged, so the list and the counter are reset only afterwards.
    CheckGetPoint();
    numberOfPentominiUnitHasSetInPlace = 0;
    gridUnitHasChanged.clear();
    if (auto* sound = Tessellix::SoundManagerBlocks::Instance()) sound->PlaySound(sound->tick, true, 1);
}

}  // namespace qh::colour_blocks
