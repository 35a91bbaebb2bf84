#pragma once

#include "games/solitaire/rules/table.h"

namespace qh::solitaire::rules {

/// One possible move: a card, with the cards above it, onto a pile.
struct Move {
    int card = kNone;
    int deck = kNone;
    DeckType DestinationPack = DeckType::DECK_TYPE_BOTTOM;

    bool operator==(const Move&) const = default;
};

struct MoveList {
    std::vector<Move> Hints;
    /// The moves that auto-complete plays; in auto mode the same as `Hints`.
    std::vector<Move> AutoCompleteHints;
};

/// The draggable cards not on a foundation, in card-object order.
std::vector<int> availableCards(const Table& table);

/// Every move of the candidates onto a tableau pile or a foundation. Moves that only shift a card between two
/// cards of one rank, or a bottom king to an empty pile, count for auto-complete only from the waste; in auto
/// mode they are left out.
MoveList GenerateHints(const Table& table, const std::vector<int>& candidates, bool isAutoComplete);

}  // namespace qh::solitaire::rules
