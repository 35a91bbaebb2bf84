/*
 * Lists legal moves by trying each candidate card on the tableau and foundation piles, and marks
 * those worth playing automatically. It only reads the table, and the order of the results follows
 * the candidates, then the pile index.
 */
#include "games/solitaire/rules/hints.h"

namespace qh::solitaire::rules {

std::vector<int> availableCards(const Table& table) {
    std::vector<int> cards;
    for (int i = 0; i < CARD_NUMS; ++i) {
        const Card& each = table.card(i);
        // The kNone test has to come before the pile lookup.
        if (each.IsDraggable && each.Deck != kNone && table.deck(each.Deck).Type != DeckType::DECK_TYPE_ACE)
            cards.push_back(i);
    }
    return cards;
}

MoveList GenerateHints(const Table& table, const std::vector<int>& candidates, bool isAutoComplete) {
    MoveList moves;
    for (int cardIndex : candidates) {
        const Card& moved = table.card(cardIndex);
        if (moved.Deck == kNone || table.deck(moved.Deck).Type == DeckType::DECK_TYPE_ACE) continue;
        const bool fromWaste = table.deck(moved.Deck).Type == DeckType::DECK_TYPE_WASTE;
        const int prev = table.GetPreviousFromCard(moved.Deck, cardIndex);
        for (int index = 0; index < kPileCount; ++index) {
            const Deck& target = table.deck(index);
            if (target.Type != DeckType::DECK_TYPE_BOTTOM && target.Type != DeckType::DECK_TYPE_ACE) continue;
            const int top = target.GetTopCard();
            bool counts = true;
            // A king that already lies at the bottom of a pile would only trade one empty pile for
            // another.
            if (prev == kNone && top == kNone && target.Type == DeckType::DECK_TYPE_BOTTOM) {
                counts = fromWaste;
                if (isAutoComplete && !counts) continue;
            }
            // A red 7 on a black 8 gains nothing by going to the other black 8: both ranks are 8,
            // so the move counts only from the waste.
            if (prev != kNone && top != kNone && table.card(prev).faceUp() &&
                table.card(prev).Number == table.card(top).Number) {
                counts = counts && fromWaste;
                if (isAutoComplete && !fromWaste) continue;
            }
            if (!table.AcceptCard(index, cardIndex)) continue;
            const Move move{cardIndex, index, target.Type};
            if (counts) moves.AutoCompleteHints.push_back(move);
            moves.Hints.push_back(move);
        }
    }
    return moves;
}

}  // namespace qh::solitaire::rules
