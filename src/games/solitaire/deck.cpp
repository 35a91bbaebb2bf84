/*
 * Places a pile's cards on the table in the order the rules table holds. UpdateCardsPosition does
 * the whole layout: drawing order, position, picture and which cards are shown. The drag methods
 * move a run of nodes without touching the rules, and the next layout settles them.
 */
#include "games/solitaire/deck.h"

#include "games/solitaire/card_logic.h"
#include "platform/scene/node.h"
#include "platform/storage/resources.h"

namespace qh::solitaire {

using rules::DeckType;

const rules::Deck& Deck::state() const {
    return logic->table.deck(index);
}

Vec2 Deck::referencePosition() const {
    const int top = state().GetTopCard();
    return top == rules::kNone ? position() : logic->card(top).node().position;
}

void Deck::UpdateCardsPosition(bool firstTime) {
    rules::Table& table = logic->table;
    table.UpdateCardsState(index, firstTime);
    const auto& cards = state().CardsArray;
    const int count = static_cast<int>(cards.size());
    _deckWidth = logic->layout().cardSize.x;
    _deckHeight = logic->layout().cardSize.y;
    _verticalSpace = logic->layout().verticalSpace(count);
    _wasteHorizontalSpace = logic->layout().wasteHorizontalSpace();
    for (int i = 0; i < count; ++i) {
        Card& card = logic->card(cards[static_cast<std::size_t>(i)]);
        Node& node = card.node();
        // Raising the cards one by one from the bottom leaves the last card drawn on top.
        node.setSiblingIndex(static_cast<int>(node.parent()->children().size()) - 1);
        Vec2 place = position();
        if (state().Type == DeckType::DECK_TYPE_BOTTOM) place.y -= _verticalSpace * static_cast<float>(i);
        if (state().Type == DeckType::DECK_TYPE_WASTE) {
            // The top two waste cards are fanned out. With 5 cards and a spacing of 20, the shifts
            // are 0, 0, 0, 20 and 40; with 2 cards they are 0 and 20.
            const int fromTop = count - 1 - i;
            if (count == 2 && fromTop == 0) place.x += _wasteHorizontalSpace;
            if (count > 2 && fromTop < 2) place.x += _wasteHorizontalSpace * static_cast<float>(2 - fromTop);
        }
        // Needs the old node position, so it comes before the node jumps to its place.
        card.face().glideFrom(node.position - place);
        node.position = place;
        card.UpdateCardImg();
    }
    UpdateCardsActiveStatus();
}

void Deck::UpdateCardsActiveStatus() {
    const auto& cards = state().CardsArray;
    const int visible = logic->table.visibleCount(index);
    const int count = static_cast<int>(cards.size());
    // Hides the cards deep in the pile: of 24 cards with 3 visible, indices 21 to 23 stay active.
    for (int i = 0; i < count; ++i)
        logic->card(cards[static_cast<std::size_t>(i)]).node().setActive(i >= count - visible);
}

void Deck::SetCardsToTop(int card) {
    const auto& cards = state().CardsArray;
    for (auto at = std::ranges::find(cards, card); at != cards.end(); ++at) {
        Node& node = logic->card(*at).node();
        node.setSiblingIndex(static_cast<int>(node.parent()->children().size()) - 1);
    }
}

// Uses the _verticalSpace of the last layout, so the run keeps its spacing while it is dragged.
void Deck::SetPositionFromCard(int card, Vec2 place) {
    const auto& cards = state().CardsArray;
    for (auto at = std::ranges::find(cards, card); at != cards.end(); ++at) {
        logic->card(*at).node().position = place;
        place.y -= _verticalSpace;
    }
}

bool Deck::OverlapWithCard(int card) const {
    // Without this, the top card of a pile would be compared with its own position and overlap
    // itself.
    if (logic->table.card(card).Deck == index) return false;
    return rules::overlapsPile(referencePosition(), logic->card(card).node().position,
                               logic->layout().cardSize);
}

void Deck::SetBackgroundImg(std::string_view name) {
    node().get<Image>()->sprite = resources().sprite("Sprites/decks/" + std::string(name));
}

}  // namespace qh::solitaire
