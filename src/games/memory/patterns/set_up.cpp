/*
 * Keeps the grid in step with the levels won. onUpdate handles each count of wins once and, at a
 * growth step, has InstantiaObject add tiles after a delay. onLayout places the tiles by their
 * order among the children, the same order that PickRandom's indices use.
 */
#include "games/memory/patterns/set_up.h"

#include "games/memory/patterns/check_hit.h"
#include "games/memory/patterns/game_manager.h"
#include "games/memory/patterns/rules/level_plan.h"
#include "platform/scene/node.h"

namespace qh::patterns {

void SetUp::onStart() {
    numberOfPics = numberOfPreviousPics = 9;
    columns_ = 3;
    addTiles(9);
}

void SetUp::onUpdate() {
    if (!checkHit || tempNumberOfWinning != checkHit->numberOfWinning) return;
    const GridStep step = gridAfter(tempNumberOfWinning);
    i = step.columns - 2;
    numberOfPics = step.tiles;
    numberOfPreviousPics = step.previousTiles;
    canInstantiate = step.grows;
    ++tempNumberOfWinning;
    if (!std::exchange(canInstantiate, false)) return;
    const float delay =
        GameManager::Instance() ? GameManager::Instance()->settings.instantiateObjectAfter : 1;
    after(delay, [this] { InstantiaObject(); });
}

void SetUp::InstantiaObject() {
    columns_ = i + 2;
    // A square of n columns has 2n - 1 more tiles than one of n - 1: going from 3 to 4 columns, 7
    // tiles join the 9.
    addTiles(2 * columns_ - 1);
}

void SetUp::addTiles(int count) {
    for (int made = 0; made < count; ++made) pics(node());
}

void SetUp::onLayout() {
    const GameManager::Settings settings =
        GameManager::Instance() ? GameManager::Instance()->settings : GameManager::Settings{};
    const Rect grid = node().rect();
    const float unit = grid.size().x / settings.gridEdgeSize;
    const float space = settings.space * unit;
    // By default, a grid 840 wide has a unit of 2 and spaces of 20, so with 4 columns a cell is
    // (840 - 60) / 4 = 195.
    const float cell =
        (grid.size().x - space * static_cast<float>(columns_ - 1)) / static_cast<float>(columns_);
    int index = 0;
    for (Node* tile : node().children()) {
        if (tile->tag != "FocusGameObject") continue;
        const int column = index % columns_;
        const int row = index / columns_;
        ++index;
        // Rows count down from the largest y, so row 0 is at the top.
        const Vec2 low{grid.min.x + static_cast<float>(column) * (cell + space),
                       grid.max.y - static_cast<float>(row + 1) * cell - static_cast<float>(row) * space};
        tile->anchors = Anchors::exactly({low, low + Vec2{cell}}, grid);
    }
}

}  // namespace qh::patterns
