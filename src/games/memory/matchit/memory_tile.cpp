/*
 * Turns a card over, back again and off the board. A tap starts the animation and, 0.7 seconds
 * later, a report to MemoryGame, which calls turnBack or remove once a second card has reported.
 */
#include "games/memory/matchit/memory_tile.h"

#include "games/memory/matchit/memory_game.h"
#include "platform/animation/tween.h"
#include "platform/scene/node.h"

namespace qh::matchit {
namespace {

constexpr float kHalfTurn = 0.12f;

}  // namespace

void MemoryTile::flip() {
    // canFlip blocks taps until the report; from then on faceUp_ blocks them until turnBack clears
    // it.
    if (!canFlip || faceUp_ || leaving_) return;
    canFlip = false;
    faceUp_ = true;
    if (memoryGame) memoryGame->TileFlipSound();
    // A card tapped while still turning back drops that turn, or two coroutines would set its
    // width and sides at once.
    turning_.cancel();
    turning_ = start(turn(true));
    after(kTurnReport, [this] {
        canFlip = true;
        if (memoryGame) memoryGame->tileFlipped(*this);
    });
}

void MemoryTile::turnBack() {
    faceUp_ = false;
    turning_.cancel();
    turning_ = start(turn(false));
}

Task MemoryTile::turn(bool up) {
    // Named before the waits: GCC 12 destroys a lambda made within a co_await expression twice.
    const std::function<void(float)> close = [this](float t) { node().scale.x = 1 - t; };
    const std::function<void(float)> open = [this](float t) { node().scale.x = t; };
    co_await tween({kHalfTurn, Ease::InQuad}, close);
    // The sides swap at zero width, 0.12 seconds into the turn, where the change can't be seen.
    if (face) face->setActive(up);
    if (back) back->setActive(!up);
    co_await tween({kHalfTurn, Ease::OutQuad}, open);
}

void MemoryTile::remove() {
    leaving_ = true;
    animate(node()).scaleTo(Vec2{0.2f}, {0.35f, Ease::InCubic});
    animate(node()).fadeTo(0, {0.35f, Ease::InQuad});
    after(1, [this] { node().destroy(); });
}

}  // namespace qh::matchit
