/*
 * Keeps the row of waiting pieces, filling all slots together rather than one by one. A piece
 * leaves the list when it snaps to the grid, and the last one to leave starts a delayed refill.
 * BarHasBeenRefilled then tells the game manager to test for a dead end.
 */
#include "games/arcade/colour_blocks/pentomino_bar.h"

#include "games/arcade/colour_blocks/character_manager_blocks.h"
#include "platform/scene/scene.h"

namespace qh::colour_blocks {

void pentominoBar::onCreate() {
    if (instance_ && instance_.get() != this) instance_->node().destroyNow();
    instance_ = this;
}

void pentominoBar::onEnable() {
    // Not while a refill waits: that one fills the bar.
    if (pieceCount() == 0 && !refilling_) fill();
}

void pentominoBar::onStart() {
    PentominoHolder::pentominoSnapToGrid.subscribe(*this, &pentominoBar::OnPentominoSnapToGrid);
}

int pentominoBar::pieceCount() {
    // Pieces destroyed elsewhere, as by ClearAll, leave empty handles behind; they are dropped
    // first so that the count covers living pieces.
    std::erase_if(pentominoHolderList, [](const auto& piece) { return !piece; });
    return static_cast<int>(pentominoHolderList.size());
}

void pentominoBar::fill() {
    const auto* game = GameManagerBlocks::Instance();
    Node& parent = piecesParent ? *piecesParent : scene().root();
    for (int slot = 0; slot < std::ssize(defaultPositionList); ++slot) {
        const auto& place = defaultPositionList[static_cast<std::size_t>(slot)];
        Node* made = scene().instantiate(pentominoHoderPreFab, parent);
        auto* piece = made ? made->get<PentominoHolder>() : nullptr;
        if (!piece || !place) continue;
        made->rotation = 0;
        made->setScenePosition(place->scenePosition());
        made->sortingOrder = PentominoUnit::kBarOrder;
        // The slot ties the piece to its place in defaultPositionList, which placeOnSlots looks up
        // later.
        piece->slot = slot;
        piece->polyominoUnitPreFab = CharacterManagerBlocks::currentUnitTemplate();
        piece->CreatePentoMino();
        // Read back after the scene position is set, because this position is relative to the
        // parent.
        piece->defaultPosition = made->position;
        piece->setScale(game ? game->settings.polyominoHolderDefaultScale : Vec2{0.7f});
        pentominoHolderList.emplace_back(piece);
    }
}

void pentominoBar::OnPentominoSnapToGrid(PentominoHolder& piece) {
    std::erase_if(pentominoHolderList, [&piece](const auto& each) { return !each || each.get() == &piece; });
    if (pentominoHolderList.empty()) reFillPentominoBar();
}

void pentominoBar::reFillPentominoBar() {
    if (!refilling_) start(GeneratePentominoHolder());
}

Task pentominoBar::GeneratePentominoHolder() {
    // Set before the wait, so that neither onEnable nor another call to reFillPentominoBar fills
    // the bar a second time.
    refilling_ = true;
    const auto* game = GameManagerBlocks::Instance();
    co_await seconds(game ? game->settings.refillDelayTime : 0.3f);
    fill();
    refilling_ = false;
    // Raised last, when the pieces exist and the flag is down.
    BarHasBeenRefilled.raise();
}

void pentominoBar::placeOnSlots() {
    for (const auto& piece : pentominoHolderList) {
        // A dragged piece stays with the pointer and keeps its former default position.
        if (!piece || piece->beingDrag) continue;
        const auto& place = defaultPositionList[static_cast<std::size_t>(piece->slot)];
        if (!place) continue;
        piece->node().setScenePosition(place->scenePosition());
        piece->defaultPosition = piece->node().position;
    }
}

}  // namespace qh::colour_blocks
