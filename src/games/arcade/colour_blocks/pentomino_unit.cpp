/*
 * Ties the units of a piece to the board cells below them. When their piece moves or is dropped,
 * the units look up and tint the cells they would take; when it snaps, they leave it for the scene
 * root and tell their cells. The units of one piece share an alignment through nearestGrid and
 * pentominoDropIndex, which later units read from the one that anchored first. The events are
 * static and reach every subscriber, so each handler first checks that it is meant.
 */
#include "games/arcade/colour_blocks/pentomino_unit.h"

#include "games/arcade/colour_blocks/pentomino_holder.h"
#include "platform/animation/tween.h"
#include "platform/graphics/image.h"
#include "platform/graphics/particles.h"
#include "platform/scene/scene.h"

namespace qh::colour_blocks {

void GridUnitBlocks::onStart() {
    PentominoUnit::PentominoUnitSnapedToGrid.subscribe(*this, &GridUnitBlocks::OnPentominoSnapToGrid);
}

void GridUnitBlocks::setColor(Color color) {
    if (auto* image = node().get<Image>()) image->color = color;
}

void GridUnitBlocks::OnPentominoSnapToGrid(PentominoUnit& unit, GridUnitBlocks& cell) {
    if (&cell != this) return;
    // Both fields are filled before the event is raised, so its listeners find the cell's new unit
    // and colour.
    pentominoUnitColor = unit.pentominoUnitColor;
    pentominoUnitAtThisPosition = unit;
    aPentominoHasSetInPlace.raise(*this);
}

void PentominoUnit::onStart() {
    PentominoHolder::PentominoHolderMoved.subscribe(*this, &PentominoUnit::OnPentominoHolderMoved);
    PentominoHolder::PentominoHolderDroped.subscribe(*this, &PentominoUnit::OnPentominoHolderDroped);
    PentominoHolder::pentominoSnapToGrid.subscribe(*this, &PentominoUnit::OnPentominoSnapToGrid);
    SetPentominoUnitColor();
}

void PentominoUnit::SetPentominoUnitColor() {
    const auto* game = GameManagerBlocks::Instance();
    auto* image = node().get<Image>();
    // Colours count from 1, so 3 reads entry 2 of the list; a value outside 1 to 5 leaves the
    // image as it is.
    if (!game || !image || pentominoUnitColor < 1 || pentominoUnitColor > 5) return;
    image->color = game->settings.colorList[static_cast<std::size_t>(pentominoUnitColor - 1)];
}

// A unit that has been set no longer answers to a piece, even though it stays subscribed to the
// piece events.
bool PentominoUnit::belongsTo(const PentominoHolder& piece) const {
    return !dropedDown && node().parent() == &piece.node();
}

void PentominoUnit::OnPentominoHolderMoved(PentominoHolder& piece) {
    if (belongsTo(piece)) CheckIfOnGridUnitByNearestPosition();
}

void PentominoUnit::OnPentominoHolderDroped(PentominoHolder& piece) {
    if (!belongsTo(piece)) return;
    CheckIfOnGridUnitByNearestPosition();
    // Removes only the tint: gridUnitUnderThisPentominoUnit stays, as CheckAndSnap reads it right
    // after this event.
    ResetShadow();
}

void PentominoUnit::CheckIfOnGridUnitByNearestPosition() {
    // Must run before the handle below is cleared, since it finds the tinted cell through that
    // handle.
    ResetShadow();
    gridUnitUnderThisPentominoUnit = {};
    nearestGrid = {};
    pentominoDropIndex.reset();
    auto* game = GameManagerBlocks::Instance();
    auto* piece = node().parent() ? node().parent()->get<PentominoHolder>() : nullptr;
    if (!game || !piece) return;

    std::optional<DropAnchor> anchor;
    for (const auto& other : piece->pentominoUnitList) {
        // With an anchor, this unit takes the cell at its offset from it instead of its own
        // nearest one, which keeps the piece's shape. Without one it tries to become the anchor
        // itself.
        if (other && other.get() != this && other->nearestGrid && other->pentominoDropIndex) {
            anchor = DropAnchor{other->node().scenePosition(), *other->pentominoDropIndex};
            break;
        }
    }
    const auto drop = dropCellOf(node().scenePosition(), anchor, game->board(), game->geometry());
    if (!drop.cell) return;
    auto* cell = game->cellAt(*drop.cell);
    if (!cell) return;
    pentominoDropIndex = drop.cell;
    gridUnitUnderThisPentominoUnit = cell;
    // Only the anchor keeps nearestGrid, so units placed by offset are not taken as anchors.
    if (drop.anchors) nearestGrid = cell;
    AddShadowOnGrid(*cell);
}

void PentominoUnit::ResetShadow() {
    const auto* game = GameManagerBlocks::Instance();
    if (auto* cell = gridUnitUnderThisPentominoUnit.get(); cell && game)
        cell->setColor(game->settings.gridDefaultColor);
}

void PentominoUnit::AddShadowOnGrid(GridUnitBlocks& cell) {
    if (const auto* game = GameManagerBlocks::Instance()) cell.setColor(game->settings.gridShadowColor);
}

void PentominoUnit::OnPentominoSnapToGrid(PentominoHolder& piece) {
    if (!belongsTo(piece)) return;
    auto* cell = gridUnitUnderThisPentominoUnit.get();
    if (!cell) return;
    node().setParent(scene().root(), true);
    // Set units stand upright, whatever turn their piece had.
    node().rotation = 0;
    node().scale = Vec2{1};
    node().setScenePosition(cell->node().scenePosition());
    node().sortingOrder = kSetOrder;
    PentominoUnitSnapedToGrid.raise(*this, *cell);
    // From here on belongsTo is false for every piece.
    dropedDown = true;
    animate(node()).scaleTo(Vec2{1}, {0.15f, Ease::OutBack});
    node().scale = Vec2{0.85f};
}

void PentominoUnit::playNew() {
    node().scale = Vec2{0};
    animate(node()).scaleTo(Vec2{1}, {0.25f, Ease::OutBack});
}

// The effect runs on a separate node because the unit's own is destroyed at once.
void PentominoUnit::playDestroy() {
    const Image* image = node().get<Image>();
    Node& copy = scene().add("UnitBurst");
    copy.anchors = node().anchors;
    copy.setScenePosition(node().scenePosition());
    copy.sortingOrder = kEffectOrder;
    copy.scale = Vec2{0.5f};
    if (image) {
        auto& look = copy.add<Image>(image->sprite, image->color);
        look.box = image->box;
        auto& sparks = copy.add<Particles>(Particles::Settings{
            .lifetime = {0.3f, 0.6f}, .speed = {3, 8}, .size = 0.35f, .colors = {image->color, kWhite}});
        sparks.burst(10);
    }
    animate(copy).scaleTo(Vec2{1.2f}, {0.3f, Ease::OutCubic});
    animate(copy).fadeTo(0, {0.35f, Ease::InQuad});
    // One second outlasts both the 0.35 second fade and the longest spark life of 0.6.
    animate(copy).after(1, [&copy] { copy.destroy(); });
    // Comes last, as the copy takes its place and look from this node.
    node().destroyNow();
}

}  // namespace qh::colour_blocks
