#pragma once

#include "games/solitaire/card.h"
#include "games/solitaire/deck.h"
#include "games/solitaire/rules/table_layout.h"
#include "platform/graphics/particles.h"

namespace qh::solitaire {

class AutoCompleteManager;
class GameManagerSolitaire;
class HintManager;
class UndoPerformer;

/// The table: it deals, serves the stock, carries out drags and taps, and keeps the books after each step.
class CardLogic : public Component {
public:
    static constexpr const char* _packNone = "pack_deck_none";
    static constexpr const char* _packRotate = "pack_deck_rotate";

    rules::Table table;
    std::vector<Handle<Card>> CardsArray;
    std::array<Handle<Deck>, rules::kPileCount> AllDeckArray;
    Handle<Node> cardsLayer;
    Handle<Particles> ParticleStars;
    Handle<HintManager> hints;
    Handle<AutoCompleteManager> autoComplete;
    Handle<UndoPerformer> undo;
    Handle<GameManagerSolitaire> game;

    const rules::TableLayout& layout() const { return layout_; }
    Card& card(int index) const { return *CardsArray.at(static_cast<std::size_t>(index)); }
    Deck& deck(int index) const { return *AllDeckArray.at(static_cast<std::size_t>(index)); }
    Deck& deckOf(int card) const { return deck(table.card(card).Deck); }

    void InitCardLogic();
    void Shuffle(bool replay);
    void OnClickPack();
    void OnDragBegin(int card);
    void OnDrag(int card, Vec2 step);
    void OnDragEnd(int card);
    void MoveWasteToPack();
    void ActionAfterEachStep();
    void CheckWinGame();
    void WriteUndoState();
    void SetPackDeckBg();
    void RestoreInitialState();
    bool IsMoveWasMadeByUser() const { return _isUserMadeFirstMove; }
    /// Lays out every pile again, keeping the cards' faces.
    void layoutAll();
    /// How many times the table has been fitted to a new size, so that a card on its way can tell.
    int fittings() const { return fittings_; }
    /// Names each card object after the card it now is, such as "Card_heart_12".
    void nameCards();
    /// Shows every card with the current back or face.
    void refreshPictures();

protected:
    void onLayout() override;
    void onDisable() override;

private:
    rules::TableLayout layout_;
    Vec2 laidOutFor_{-1};
    int fittings_ = 0;
    bool _isUserMadeFirstMove = false;
    bool ready_ = false;
};

}  // namespace qh::solitaire
