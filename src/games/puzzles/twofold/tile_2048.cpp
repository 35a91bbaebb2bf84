/*
 * Draws one board cell by changing the look, scale and position of its inner NumberedCell node,
 * while the cell itself stays put. setNumber resets that node and styles it, so the animations,
 * which start from another scale or position and return to rest, have to be started after it.
 */
#include "games/puzzles/twofold/tile_2048.h"

#include <bit>

#include "platform/animation/tween.h"
#include "platform/base/log.h"
#include "platform/scene/node.h"

namespace qh::twofold {

void Tile2048C::onCreate() {
    tileText = node().getInChildren<Text>();
    if (!tileText) log::error("tileText not found");
    // The lookup goes by name, so the scene has to call the inner node exactly this.
    if (Node* numbered = node().find("NumberedCell")) tileImage = numbered->get<Image>();
    if (!tileImage) log::error("tileImage not found");
}

void Tile2048C::setNumber(int value) {
    number_ = value;
    Node& shown = tileImage->node();
    // A tile that leaves mid-animation must not come back at the size it had then.
    shown.scale = Vec2{1};
    shown.position = Vec2{0};
    if (value == 0) {
        shown.setActive(false);
        return;
    }
    ApplyStyle(value);
    shown.setActive(true);
}

void Tile2048C::ApplyStyle(int value) {
    const auto bits = static_cast<unsigned>(value);
    // The style index is the power of two less one: 2 gives 0, 2048 gives 10. A value that isn't a
    // power of two gives -1 and is logged, and the old look stays.
    const int index = std::has_single_bit(bits) ? std::countr_zero(bits) - 1 : -1;
    const auto* holder = TileStyleHolder2048C::Instance.get();
    if (!holder || index < 0 || index >= static_cast<int>(holder->TileStyles.size())) {
        log::error("Check the numbers that you pass to ApplyStyle!");
        return;
    }
    const TileStyle& style = holder->TileStyles[static_cast<std::size_t>(index)];
    tileText->text = std::to_string(style.Number);
    tileText->color = style.TextColor;
    tileImage->color = style.TileColor;
}

void Tile2048C::PlayMergeAnimation() {
    Node& shown = tileImage->node();
    shown.scale = Vec2{1.18f};
    animate(shown).scaleTo(Vec2{1}, {.seconds = 0.18f, .easing = Ease::OutQuad});
}

void Tile2048C::SlideFrom(const Tile2048C& cell, float seconds) {
    Node& shown = tileImage->node();
    // The difference between the two cells puts the image over the other cell at first; moving to
    // zero brings it home.
    shown.position = cell.node().scenePosition() - node().scenePosition();
    animate(shown).moveTo(Vec2{0}, {.seconds = seconds, .easing = Ease::Linear});
}

void Tile2048C::PlayAppearAnimation() {
    Node& shown = tileImage->node();
    shown.scale = Vec2{0.2f};
    animate(shown).scaleTo(Vec2{1}, {.seconds = 0.18f, .easing = Ease::OutBack});
}

}  // namespace qh::twofold
