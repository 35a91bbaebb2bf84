/*
 * Carries out the player's steps on the rules table and then brings the piles, hints, score and
 * sounds into line with it. A stock click or a successful drop first stores an undo state, then
 * changes `table`, lays out the piles concerned and goes through ActionAfterEachStep.
 * InitCardLogic must run before the first Shuffle, because it numbers the cards and gives each
 * Card its way back here. Helpers such as hints, undo and game are optional and tested before use.
 */
#include "games/solitaire/card_logic.h"

#include <fmt/core.h>
#include "games/solitaire/game_manager_solitaire.h"
#include "games/solitaire/hint_manager.h"
#include "games/solitaire/undo_performer.h"

#include "platform/base/random.h"
#include "platform/scene/node.h"

namespace qh::solitaire {

using rules::DeckType;

void CardLogic::InitCardLogic() {
    for (int i = 0; i < rules::CARD_NUMS; ++i) {
        table.card(i).InitWithNumber(i);
        card(i).logic = *this;
    }
    if (undo) undo->ResetUndoStates();
    if (ParticleStars) {
        ParticleStars->emitting = false;
        ParticleStars->clear();
    }
    // From now on onLayout may lay out the cards; before this they have no `logic` to read their
    // state through.
    ready_ = true;
}

void CardLogic::Shuffle(bool replay) {
    // Hints and auto-complete are stopped before the cards change, so neither carries on into the
    // new deal.
    if (hints) hints->ResetHint();
    if (autoComplete) autoComplete->StopAutoComplete();
    _isUserMadeFirstMove = false;
    if (game) game->RestoreInitialState();
    table.Shuffle(replay, chance());
    nameCards();
    layoutAll();
    SetPackDeckBg();
    if (hints) hints->UpdateAvailableForDragCards(false);
}

void CardLogic::nameCards() {
    for (int i = 0; i < rules::CARD_NUMS; ++i) {
        const rules::Card& state = table.card(i);
        card(i).node().name = fmt::format("Card_{}_{}", rules::suitName(state.CardType), state.Number);
    }
}

void CardLogic::layoutAll() {
    for (int index = 0; index < rules::kPileCount; ++index) deck(index).UpdateCardsPosition(false);
}

void CardLogic::refreshPictures() {
    for (const auto& each : CardsArray) each->UpdateCardImg();
}

void CardLogic::OnClickPack() {
    // A running hint would otherwise go on with cards that the stock has moved.
    if (hints) hints->ResetHint();
    // Stored before the table changes, so that undo gets the position from before the click.
    WriteUndoState();
    table.OnClickPack();
    // The stock first, so that the cards on their way to the waste pass over it.
    deck(rules::pile::kPack).UpdateCardsPosition(false);
    deck(rules::pile::kWaste).UpdateCardsPosition(false);
    ActionAfterEachStep();
    if (game) game->PlayGameAudio(SoundType::AUDIO_TYPE_ROTATE);
}

void CardLogic::MoveWasteToPack() {
    table.MoveWasteToPack();
    deck(rules::pile::kPack).UpdateCardsPosition(false);
}

void CardLogic::OnDragBegin(int index) {
    Card& dragged = card(index);
    // Remembers the drawing order before SetCardsToTop raises the card; OnDragEnd puts it back.
    table.card(index).IndexZ = dragged.node().siblingIndex();
    if (ParticleStars) {
        // The trail goes on top of the table first, so that the cards raised next cover it.
        Node& trail = ParticleStars->node();
        trail.setSiblingIndex(static_cast<int>(trail.parent()->children().size()) - 1);
        trail.position = dragged.node().position - Vec2{0, 20};
    }
    deckOf(index).SetCardsToTop(index);
    if (ParticleStars) {
        // The trail starts 0.1 s later; a drag that ends sooner cancels it through stopTasks.
        after(0.1f, guarded([this] {
                  if (ParticleStars) ParticleStars->emitting = true;
              }));
    }
}

void CardLogic::OnDrag(int index, Vec2 step) {
    Node& node = card(index).node();
    node.position += step;
    if (ParticleStars) ParticleStars->node().position = node.position - Vec2{0, 20};
    // Carries the cards lying on the dragged one along, each one step of the pile's spacing
    // further down.
    deckOf(index).SetPositionFromCard(index, node.position);
}

void CardLogic::OnDragEnd(int index) {
    // Looked up before moveRun, as deckOf goes by the card's current pile and would afterwards
    // name the new one.
    Deck& source = deckOf(index);
    card(index).node().setSiblingIndex(table.card(index).IndexZ);
    if (ParticleStars) {
        stopTasks();
        ParticleStars->emitting = false;
    }
    const rules::Target target =
        table.findTarget(index, [this, index](int each) { return deck(each).OverlapWithCard(index); });
    // A failed drop costs no step and no undo state: the run just glides home. A card from the
    // waste dropped on no pile goes back silently, while a refused one is heard.
    if (target.deck == rules::kNone) {
        const DeckType from = source.state().Type;
        if (game && (target.refused || from == DeckType::DECK_TYPE_BOTTOM || from == DeckType::DECK_TYPE_ACE))
            game->PlayGameAudio(SoundType::AUDIO_TYPE_CANCEL);
        source.UpdateCardsPosition(false);
        return;
    }
    WriteUndoState();
    table.moveRun(index, target.deck);
    // Both piles are laid out again, as one has gained the run and the other may have a new top
    // card.
    deck(target.deck).UpdateCardsPosition(false);
    source.UpdateCardsPosition(false);
    ActionAfterEachStep();
    if (!game) return;
    if (deck(target.deck).state().Type == DeckType::DECK_TYPE_ACE) {
        game->AddScoreValue(rules::SCORE_MOVE_TO_ACE);
        // The last card would cut off the win's fanfare.
        if (!table.CheckWinGame()) game->PlayGameAudio(SoundType::AUDIO_TYPE_CYCLE);
    } else {
        game->PlayGameAudio(SoundType::AUDIO_TYPE_ROTATE);
    }
}

void CardLogic::ActionAfterEachStep() {
    _isUserMadeFirstMove = true;
    SetPackDeckBg();
    if (game) game->CardMove();
    if (hints) {
        if (autoComplete && autoComplete->IsAutoCompleteActive)
            hints->UpdateAvailableForAutoCompleteCards();
        else
            hints->UpdateAvailableForDragCards(false);
    }
    // Comes last, because a win hides the table and reads the step that CardMove has just counted.
    CheckWinGame();
}

void CardLogic::CheckWinGame() {
    if (table.CheckWinGame() && game) game->HasWinGame();
}

void CardLogic::WriteUndoState() {
    if (!undo) return;
    undo->AddUndoState();
    undo->ActivateUndoButton();
}

void CardLogic::SetPackDeckBg() {
    const bool any = table.PackDeck().GetCardNums() > 0 || table.WasteDeck().GetCardNums() > 0;
    deck(rules::pile::kPack).SetBackgroundImg(any ? _packRotate : _packNone);
}

void CardLogic::RestoreInitialState() {
    table.RestoreInitialState();
}

void CardLogic::onLayout() {
    const Vec2 size = node().size();
    // laidOutFor_ starts at -1, so the first real size gets through; a repeated size needs no new
    // fitting.
    if (size == laidOutFor_ || size.x <= 0 || size.y <= 0) return;
    laidOutFor_ = size;
    ++fittings_;
    layout_ = rules::TableLayout::fit(size);
    for (int index = 0; index < rules::kPileCount; ++index) {
        Node& place = deck(index).node();
        place.anchors = Anchors::centered(layout_.cardSize);
        place.position = layout_.piles.at(static_cast<std::size_t>(index));
    }
    for (const auto& each : CardsArray) each->node().anchors = Anchors::centered(layout_.cardSize);
    if (ready_) layoutAll();
}

void CardLogic::onDisable() {
    if (hints) hints->ResetHint();
}

}  // namespace qh::solitaire
