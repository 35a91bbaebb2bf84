/*
 * Keeps the state of a solitaire table and applies the rules to it. A pile holds card indices and
 * each card's Deck field names its pile, so PushCard, Pop and PopFromCard change both sides
 * together. Shuffle empties the piles, numbers the cards, deals them and settles them through
 * UpdateCardsState; play then goes on through OnClickPack and moveRun. AcceptCard only answers
 * whether a move is legal, and moveRun does not ask it.
 */
#include "games/solitaire/rules/table.h"

#include <algorithm>

namespace qh::solitaire::rules {

std::string_view suitName(int cardType) {
    static constexpr std::array<std::string_view, 4> kNames{"spade", "heart", "club", "diamond"};
    return kNames.at(static_cast<std::size_t>(cardType));
}

void Card::InitWithNumber(int number) {
    CardNumber = number;
    // Numbers run suit by suit: 25 gives type 1 and rank 13, the king of hearts.
    CardType = number / 13;
    Number = number % 13 + 1;
    CardColor = CardType == 1 || CardType == 3 ? 1 : 0;
    CardStatus = 0;
}

std::string Card::faceName() const {
    return std::string(suitName(CardType)) + std::to_string(Number);
}

bool Deck::holds(int card) const {
    return std::ranges::find(CardsArray, card) != CardsArray.end();
}

Table::Table() {
    for (int i = 0; i < CARD_NUMS; ++i) {
        card(i).InitWithNumber(i);
        // Starting from the order 0 to 51 gives a replay before the first deal a valid order to
        // repeat.
        CardNumberArray.at(static_cast<std::size_t>(i)) = i;
    }
    assignTypes();
}

void Table::assignTypes() {
    for (int index = 0; index < kPileCount; ++index) {
        Deck& each = deck(index);
        each.DeckNum = index;
        each.Type = index < pile::kFirstBottom ? DeckType::DECK_TYPE_ACE
                    : index < pile::kWaste     ? DeckType::DECK_TYPE_BOTTOM
                    : index == pile::kWaste    ? DeckType::DECK_TYPE_WASTE
                                               : DeckType::DECK_TYPE_PACK;
    }
}

// The card arrives face up and draggable even on the stock, so a caller that wants another state
// must settle the pile with UpdateCardsState afterwards.
void Table::PushCard(int index, int cardIndex) {
    Card& pushed = card(cardIndex);
    pushed.Deck = index;
    pushed.IsDraggable = true;
    pushed.CardStatus = 1;
    deck(index).CardsArray.push_back(cardIndex);
}

void Table::PushCardArray(int index, const std::vector<int>& cards) {
    for (int each : cards) PushCard(index, each);
}

int Table::Pop(int index) {
    Deck& from = deck(index);
    if (from.CardsArray.empty()) return kNone;
    const int top = from.CardsArray.back();
    from.CardsArray.pop_back();
    card(top).Deck = kNone;
    return top;
}

std::vector<int> Table::PopFromCard(int index, int cardIndex) {
    auto& list = deck(index).CardsArray;
    const auto at = std::ranges::find(list, cardIndex);
    // The run is copied out before the erase, which destroys these elements. For a card not in the
    // pile both steps work on an empty range.
    std::vector<int> run(at, list.end());
    list.erase(at, list.end());
    for (int each : run) card(each).Deck = kNone;
    return run;
}

int Table::GetPreviousFromCard(int index, int cardIndex) const {
    const auto& list = deck(index).CardsArray;
    const auto at = std::ranges::find(list, cardIndex);
    return at == list.end() || at == list.begin() ? kNone : *(at - 1);
}

bool Table::AcceptCard(int index, int cardIndex) const {
    const Deck& target = deck(index);
    const Card& moved = card(cardIndex);
    const int top = target.GetTopCard();
    switch (target.Type) {
        case DeckType::DECK_TYPE_ACE:
            // A foundation takes single cards, so one with others on top is refused. A card
            // already lifted has Deck at kNone, which deck() would reject with an exception, hence
            // the test before it.
            if (moved.Deck != kNone && deck(moved.Deck).GetTopCard() != cardIndex) return false;
            if (top == kNone) return moved.Number == 1;
            return moved.CardType == card(top).CardType && moved.Number == card(top).Number + 1;
        case DeckType::DECK_TYPE_BOTTOM:
            if (top == kNone) return moved.Number == 13;
            if (moved.CardColor == card(top).CardColor) return false;
            return moved.Number == card(top).Number - 1;
        default: return false;
    }
}

// With firstTime the covered cards are turned down, as in a deal. Without it they keep their
// state, so an open tableau run stays open while a newly uncovered top card is turned up.
void Table::UpdateCardsState(int index, bool firstTime) {
    const Deck& settled = deck(index);
    const int count = settled.GetCardNums();
    for (int i = 0; i < count; ++i) {
        Card& each = card(settled.CardsArray[static_cast<std::size_t>(i)]);
        const bool top = i == count - 1;
        if (settled.Type == DeckType::DECK_TYPE_PACK) {
            each.IsDraggable = false;
            each.CardStatus = 0;
            continue;
        }
        // This also locks the covered cards of the waste; the top one is unlocked again just
        // below.
        if (settled.Type == DeckType::DECK_TYPE_WASTE) each.IsDraggable = false;
        if (top) {
            each.CardStatus = 1;
            each.IsDraggable = true;
        } else if (firstTime) {
            each.CardStatus = 0;
            each.IsDraggable = false;
        }
    }
}

int Table::visibleCount(int index) const {
    switch (deck(index).Type) {
        case DeckType::DECK_TYPE_PACK: return 2;
        case DeckType::DECK_TYPE_BOTTOM: return CARD_NUMS;
        default: return 4;
    }
}

void Table::RestoreInitialState() {
    for (Deck& each : AllDeckArray) {
        for (int cardIndex : each.CardsArray) {
            card(cardIndex).CardStatus = 0;
            card(cardIndex).IsDraggable = false;
            card(cardIndex).Deck = kNone;
        }
        each.CardsArray.clear();
    }
}

void Table::Shuffle(bool replay, Random& random) {
    IsNeedResetPack = false;
    RestoreInitialState();
    if (!replay) {
        // Drawing again until an unused number comes up puts each of 0 to 51 in the order exactly
        // once. A replay skips this and keeps the stored order.
        std::array<bool, CARD_NUMS> used{};
        for (int& number : CardNumberArray) {
            int drawn = random.below(CARD_NUMS);
            while (used.at(static_cast<std::size_t>(drawn))) drawn = random.below(CARD_NUMS);
            used.at(static_cast<std::size_t>(drawn)) = true;
            number = drawn;
        }
    }
    for (int i = 0; i < CARD_NUMS; ++i) {
        card(i).InitWithNumber(CardNumberArray.at(static_cast<std::size_t>(i)));
        PushCard(pile::kPack, i);
    }
    // The piles take 1 to 7 cards, 28 in all, which leaves 24 in the stock. Card object 51 was
    // pushed last and is dealt first.
    for (int p = 0; p < 7; ++p) {
        for (int n = 0; n <= p; ++n) PushCard(pile::kFirstBottom + p, Pop(pile::kPack));
        UpdateCardsState(pile::kFirstBottom + p, true);
    }
    UpdateCardsState(pile::kPack, true);
    UpdateCardsState(pile::kWaste, true);
}

void Table::OnClickPack() {
    const auto drawOne = [this] {
        PushCard(pile::kWaste, Pop(pile::kPack));
        UpdateCardsState(pile::kWaste, false);
        UpdateCardsState(pile::kPack, false);
    };
    if (CurrentRule == DeckRule::ONE_RULE) {
        // Counted before the draw: with one card left, this click is the one that empties the
        // stock.
        IsNeedResetPack = PackDeck().GetCardNums() == 1;
        if (PackDeck().GetCardNums() > 0) {
            drawOne();
        } else if (WasteDeck().GetCardNums() > 0) {
            MoveWasteToPack();
        }
        return;
    }
    // A click on an empty stock always turns the waste over, also after undo or a resumed game.
    if (IsNeedResetPack || PackDeck().GetCardNums() == 0) {
        MoveWasteToPack();
        IsNeedResetPack = false;
        return;
    }
    // A stock of two gives just two cards and sets the flag.
    for (int drawn = 0; drawn < 3 && PackDeck().GetCardNums() > 0; ++drawn) {
        drawOne();
        IsNeedResetPack = PackDeck().GetCardNums() == 0;
    }
}

// Popping from the top lays the newest waste card lowest in the stock, so the next pass draws in
// the same order as the last. The waste ends empty and needs no settling.
void Table::MoveWasteToPack() {
    while (WasteDeck().GetCardNums() > 0) PushCard(pile::kPack, Pop(pile::kWaste));
    UpdateCardsState(pile::kPack, false);
}

void Table::moveRun(int cardIndex, int target) {
    // Read first, because PopFromCard resets the card's Deck to kNone.
    const int source = card(cardIndex).Deck;
    PushCardArray(target, PopFromCard(source, cardIndex));
    UpdateCardsState(target, false);
    UpdateCardsState(source, false);
}

bool Table::CheckWinGame() const {
    // Counting is enough as long as cards get here through AcceptCard, which builds a foundation
    // only from ace to king in one suit.
    return std::all_of(AllDeckArray.begin(), AllDeckArray.begin() + pile::kFirstBottom,
                       [](const Deck& each) { return each.GetCardNums() == 13; });
}

bool Table::isWhole() const {
    std::array<int, CARD_NUMS> seen{};
    std::array<bool, CARD_NUMS> numbers{};
    for (int index = 0; index < kPileCount; ++index) {
        for (int cardIndex : deck(index).CardsArray) {
            // The range is tested before card() is called, since that throws for an index outside
            // the array.
            if (cardIndex < 0 || cardIndex >= CARD_NUMS || card(cardIndex).Deck != index) return false;
            ++seen.at(static_cast<std::size_t>(cardIndex));
            numbers.at(static_cast<std::size_t>(card(cardIndex).CardNumber)) = true;
        }
    }
    return std::ranges::all_of(seen, [](int count) { return count == 1; }) &&
           std::ranges::all_of(numbers, std::identity{});
}

}  // namespace qh::solitaire::rules
