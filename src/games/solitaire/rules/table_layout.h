#pragma once

#include "games/solitaire/rules/table.h"
#include "platform/base/geometry.h"

namespace qh::solitaire::rules {

/// Where the piles of the table go in a rectangle of a given size, centred on the origin with y up.
struct TableLayout {
    Vec2 cardSize{0};
    float gap = 0;
    /// The place of each pile in pile-array order.
    std::array<Vec2, kPileCount> piles{};
    /// The lowest that the centre of a tableau card may go.
    float lowestCentre = 0;

    /// Cards as large as the width allows, small enough that the longest possible pile fits the height.
    static TableLayout fit(Vec2 size);

    /// The downward step between the cards of a tableau pile of `count` cards.
    float verticalSpace(int count) const;
    float wasteHorizontalSpace() const { return cardSize.x / 3; }
};

/// Whether a card centred at `card` lies over a pile whose reference centre is `pile`: at least 10 units
/// across, and within one card height up or down.
bool overlapsPile(Vec2 pile, Vec2 card, Vec2 cardSize);

}  // namespace qh::solitaire::rules
