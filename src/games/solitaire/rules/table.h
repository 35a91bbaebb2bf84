#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/random.h"

// The solitaire table without any engine: the 52 cards, the 13 piles and what may be done with them.
namespace qh::solitaire::rules {

inline constexpr int CARD_NUMS = 52;
inline constexpr int kPileCount = 13;
inline constexpr int kNone = -1;

enum class DeckType { DECK_TYPE_BOTTOM = 1, DECK_TYPE_ACE = 2, DECK_TYPE_PACK = 3, DECK_TYPE_WASTE = 4 };
enum class DeckRule { ONE_RULE = 0, THREE_RULE = 1 };

/// "spade", "heart", "club", "diamond".
std::string_view suitName(int cardType);

/// One card object of the table. Its place in the table's card array never changes; its number does.
struct Card {
    int CardNumber = 0;
    /// 0 spades, 1 hearts, 2 clubs, 3 diamonds.
    int CardType = 0;
    /// 1 ace to 13 king.
    int Number = 1;
    /// 1 red, 0 black.
    int CardColor = 0;
    /// 0 face down, 1 face up.
    int CardStatus = 0;
    bool IsDraggable = false;
    int IndexZ = 0;
    /// The index in the table's pile array, or kNone.
    int Deck = kNone;

    void InitWithNumber(int number);
    bool faceUp() const { return CardStatus == 1; }
    /// The picture of its face, such as "heart12".
    std::string faceName() const;
};

/// One pile: the card object indices it holds, bottom card first.
struct Deck {
    DeckType Type = DeckType::DECK_TYPE_BOTTOM;
    int DeckNum = 0;
    std::vector<int> CardsArray;

    int GetCardNums() const { return static_cast<int>(CardsArray.size()); }
    int GetTopCard() const { return CardsArray.empty() ? kNone : CardsArray.back(); }
    bool holds(int card) const;
};

/// The piles in the fixed order of the pile array, which the saved game relies on.
namespace pile {
inline constexpr int kFirstAce = 0;
inline constexpr int kFirstBottom = 4;
inline constexpr int kWaste = 11;
inline constexpr int kPack = 12;
}  // namespace pile

/// Where a move goes: a pile of the table, taken from the scan of the pile array.
struct Target {
    int deck = kNone;
    /// A pile overlapped the card but refused it.
    bool refused = false;
};

class Table {
public:
    Table();

    std::array<Card, CARD_NUMS> cards;
    /// The 4 foundations, the 7 tableau piles, the waste, the stock.
    std::array<Deck, kPileCount> AllDeckArray;
    /// The card number given to each card object at the deal.
    std::array<int, CARD_NUMS> CardNumberArray{};
    DeckRule CurrentRule = DeckRule::ONE_RULE;
    DeckRule TempRule = DeckRule::ONE_RULE;
    /// Draw three: the last draw emptied the stock, so the next click turns the waste over.
    bool IsNeedResetPack = false;

    Deck& deck(int index) { return AllDeckArray.at(static_cast<std::size_t>(index)); }
    const Deck& deck(int index) const { return AllDeckArray.at(static_cast<std::size_t>(index)); }
    Card& card(int index) { return cards.at(static_cast<std::size_t>(index)); }
    const Card& card(int index) const { return cards.at(static_cast<std::size_t>(index)); }
    Deck& PackDeck() { return deck(pile::kPack); }
    Deck& WasteDeck() { return deck(pile::kWaste); }

    // Pile operations.
    void PushCard(int deck, int card);
    /// Each card in order, the first one lowest.
    void PushCardArray(int deck, const std::vector<int>& cards);
    int Pop(int deck);
    /// The card and every card above it, bottom first; empty for a card not in the pile.
    std::vector<int> PopFromCard(int deck, int card);
    int GetPreviousFromCard(int deck, int card) const;
    bool AcceptCard(int deck, int card) const;
    /// The face and drag state that the layout gives each card of a pile.
    void UpdateCardsState(int deck, bool firstTime);
    /// How many cards from the top of a pile stay visible; the rest are hidden.
    int visibleCount(int deck) const;
    void RestoreInitialState();

    /// A new deal. Replay repeats the previous order.
    void Shuffle(bool replay, Random& random);
    /// A click on the stock, by the rule in play.
    void OnClickPack();
    void MoveWasteToPack();
    /// The first tableau pile or foundation, in pile-array order, that overlaps the card and accepts it.
    template <class Overlaps>
    Target findTarget(int card, Overlaps overlaps) const;
    /// Moves the card and the cards above it onto the pile, and settles both piles.
    void moveRun(int card, int target);
    bool CheckWinGame() const;

    bool isWhole() const;

private:
    void assignTypes();
};

template <class Overlaps>
Target Table::findTarget(int card, Overlaps overlaps) const {
    Target target;
    for (int index = 0; index < kPileCount; ++index) {
        const DeckType type = deck(index).Type;
        if (type != DeckType::DECK_TYPE_BOTTOM && type != DeckType::DECK_TYPE_ACE) continue;
        if (!overlaps(index)) continue;
        if (AcceptCard(index, card)) {
            target.deck = index;
            return target;
        }
        target.refused = true;
    }
    return target;
}

}  // namespace qh::solitaire::rules
