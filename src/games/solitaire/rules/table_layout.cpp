/*
 * Computes card size and pile centres for a board rectangle, and tests whether a card lies over a
 * pile. fit sets the sizes and places that verticalSpace later reads, so the step has meaning only
 * on a fitted layout.
 */
#include "games/solitaire/rules/table_layout.h"

namespace qh::solitaire::rules {
namespace {

constexpr float kAspect = 1.4f;
/// The longest pile: six cards face down under a run from king to ace.
constexpr int kLongestPile = 19;
/// The least part of a covered card that stays in view, enough for its rank and suit.
constexpr float kSmallestStep = 0.19f;

}  // namespace

TableLayout TableLayout::fit(Vec2 size) {
    TableLayout layout;
    layout.gap = std::max(4.0f, size.x * 0.012f);
    // Seven columns with eight gaps, counting one at each edge.
    const float byWidth = (size.x - 8 * layout.gap) / 7 * kAspect;
    // The top row and the tableau's first card take two heights, and 18 further cards take 0.19
    // each, 5.42 heights in all.
    const float byHeight = (size.y - 3 * layout.gap) / (2 + (kLongestPile - 1) * kSmallestStep);
    const float height = std::max(1.0f, std::min(byWidth, byHeight));
    layout.cardSize = {height / kAspect, height};

    const float column = layout.cardSize.x + layout.gap;
    // Three columns left of the origin, so the fourth of seven is centred.
    const float left = -3 * column;
    const float topRow = size.y / 2 - layout.gap - height / 2;
    const float tableau = topRow - height - layout.gap;
    for (int i = 0; i < 4; ++i)
        layout.piles.at(static_cast<std::size_t>(pile::kFirstAce + i)) = {left + i * column, topRow};
    for (int i = 0; i < 7; ++i)
        layout.piles.at(static_cast<std::size_t>(pile::kFirstBottom + i)) = {left + i * column, tableau};
    layout.piles.at(pile::kWaste) = {left + 4 * column, topRow};
    layout.piles.at(pile::kPack) = {left + 6 * column, topRow};
    layout.lowestCentre = -size.y / 2 + layout.gap + height / 2;
    return layout;
}

float TableLayout::verticalSpace(int count) const {
    const float full = cardSize.y / 3.5f;
    if (count < 2) return full;
    const float room = piles.at(pile::kFirstBottom).y - lowestCentre;
    // At height 100 in a height-bound layout, 19 cards have 342 of room and get a step of 19,
    // below the full 28.6.
    return std::max(0.0f, std::min(full, room / static_cast<float>(count - 1)));
}

bool overlapsPile(Vec2 pile, Vec2 card, Vec2 cardSize) {
    const float w = cardSize.x;
    const float h = cardSize.y;
    const bool across =
        (pile.x <= card.x && card.x + 10 <= pile.x + w) || (card.x <= pile.x && pile.x <= card.x + w - 10);
    const bool upright =
        (pile.y <= card.y && card.y <= pile.y + h) || (card.y <= pile.y && pile.y <= card.y + h);
    return across && upright;
}

}  // namespace qh::solitaire::rules
