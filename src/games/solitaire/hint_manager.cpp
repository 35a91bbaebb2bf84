/*
 * Slides a card along one of the legal moves, either to show the move and put the card back, or to
 * play it. GenerateHints fills two lists, and Hint starts a coroutine that works through one entry
 * over many frames while IsHintProcess is true. AutoCompleteManager builds the lists in auto mode,
 * then calls Hint and waits for that flag, round after round, until Hints is empty.
 */
#include "games/solitaire/hint_manager.h"

#include "games/solitaire/card_logic.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"

namespace qh::solitaire {

void HintManager::UpdateAvailableForDragCards(bool /*isAutoComplete*/) {
    IsAvailableForMoveCardArray = rules::availableCards(logic->table);
    GenerateHints(false);
}

// In auto mode the rules leave out the moves that do not count, so both lists come out equal and
// an empty Hints means nothing is left to play.
void HintManager::UpdateAvailableForAutoCompleteCards() {
    IsAvailableForMoveCardArray = rules::availableCards(logic->table);
    GenerateHints(true);
}

void HintManager::GenerateHints(bool isAutoComplete) {
    const rules::MoveList moves =
        rules::GenerateHints(logic->table, IsAvailableForMoveCardArray, isAutoComplete);
    const auto elements = [this](const std::vector<rules::Move>& list) {
        std::vector<HintElement> made;
        made.reserve(list.size());
        for (const rules::Move& move : list) {
            made.push_back({move.card, move.deck, move.DestinationPack,
                            logic->card(move.card).node().position,
                            logic->deck(move.deck).referencePosition()});
        }
        return made;
    };
    Hints = elements(moves.Hints);
    AutoCompleteHints = elements(moves.AutoCompleteHints);
    // The lists are new, so the next hint starts again from the first move.
    CurrentHintIndex = 0;
    if (_hintButton) _hintButton->interactable = !Hints.empty();
    if (logic->autoComplete) logic->autoComplete->setCanComplete(!AutoCompleteHints.empty());
}

// A call made while a slide is running is dropped, not queued.
void HintManager::Hint(float time, bool isNeedSetCard, int card) {
    if (Hints.empty() || IsHintProcess || !node().activeInScene()) return;
    running_.cancel();
    running_ = start(HintTranslate(time, isNeedSetCard, card));
}

int HintManager::GetCurrentHintCard(bool isAutoComplete) const {
    const auto& list = isAutoComplete ? AutoCompleteHints : Hints;
    return list.empty() ? rules::kNone : list.front().HintCard;
}

// The cancel comes first, so that the coroutine cannot move the card again once the piles are laid
// out. The exchange clears the flag and tells whether a slide was cut short; if none was, the
// piles are left alone.
void HintManager::ResetHint() {
    running_.cancel();
    if (std::exchange(IsHintProcess, false) && logic) {
        // The card that was on its way goes back to its pile.
        for (int index = 0; index < rules::kPileCount; ++index) logic->deck(index).UpdateCardsPosition(false);
    }
}

Task HintManager::HintTranslate(float time, bool isNeedSetCard, int card) {
    IsHintProcess = true;
    const std::vector<HintElement>& list = isNeedSetCard ? AutoCompleteHints : Hints;
    if (isNeedSetCard) CurrentHintIndex = 0;
    if (card != rules::kNone) {
        const auto at = std::ranges::find(list, card, &HintElement::HintCard);
        // Just the card's first entry is looked at. The rules scan piles by index and foundations
        // come before tableau piles, so a foundation move, if there is one, is that entry.
        CurrentHintIndex = at == list.end() ? -1 : static_cast<int>(at - list.begin());
        if (at == list.end() || at->DestinationPack != rules::DeckType::DECK_TYPE_ACE) {
            log::warning("After double tap! This Card: {} is not available for complete to ace pack.",
                         logic->table.card(card).CardNumber);
            // Left true, this would make Hint drop later calls until ResetHint.
            IsHintProcess = false;
            CurrentHintIndex = 0;
            co_return;
        }
    }
    if (CurrentHintIndex < 0 || CurrentHintIndex >= static_cast<int>(list.size())) CurrentHintIndex = 0;
    // A copy, because `list` refers to the member and GenerateHints can replace its contents while
    // this coroutine waits for a frame.
    HintElement element = list.at(static_cast<std::size_t>(CurrentHintIndex));
    Deck& pile = logic->deckOf(element.HintCard);
    Node& moved = logic->card(element.HintCard).node();
    pile.UpdateCardsPosition(false);
    // The table may have been laid out anew since the list was made, say after turning the screen.
    element.FromPosition = moved.position;
    element.ToPosition = logic->deck(element.Destination).referencePosition();
    CurrentHintSiblingIndex = moved.siblingIndex();
    pile.SetCardsToTop(element.HintCard);
    int fitted = logic->fittings();
    for (float t = 0; t < 1;) {
        // With a `time` of 0.75 at 60 frames a second, a frame adds about 0.022, so the slide
        // takes some 45 frames. The last step can pass 1, hence the min in the blend.
        t += appClock().deltaTime() / time;
        moved.position = blend(element.FromPosition, element.ToPosition, std::min(t, 1.0f));
        co_await nextFrame();
        if (logic->fittings() != fitted) {
            // Resized or turned on the way: the piles were laid out anew, the moving cards with them, so
            // both ends are measured again and the slide goes on between them, above the table.
            fitted = logic->fittings();
            element.FromPosition = moved.position;
            element.ToPosition = logic->deck(element.Destination).referencePosition();
            pile.SetCardsToTop(element.HintCard);
            moved.position = blend(element.FromPosition, element.ToPosition, std::min(t, 1.0f));
        }
        pile.SetPositionFromCard(element.HintCard, moved.position);
    }
    IsHintProcess = false;
    if (isNeedSetCard) {
        logic->OnDragEnd(element.HintCard);
        co_return;
    }
    pile.UpdateCardsPosition(false);
    moved.position = element.FromPosition;
    // With three moves, repeated hints show entries 0, 1, 2 and then 0 again.
    ++CurrentHintIndex;
    if (CurrentHintIndex >= static_cast<int>(Hints.size())) CurrentHintIndex = 0;
}

void AutoCompleteManager::CompleteGame() {
    if (!_isCanComplete) return;
    _isCanComplete = false;
    StopAutoComplete();
    running_ = start(Complete());
}

// Ends the loop only: a slide already started is a task of HintManager and runs on to its end.
void AutoCompleteManager::StopAutoComplete() {
    running_.cancel();
    IsAutoCompleteActive = false;
}

void AutoCompleteManager::setCanComplete(bool can) {
    _isCanComplete = can;
    // The button stays visible during a run, even when a refresh finds no further move.
    if (AutoCompleteHintButtonObj) AutoCompleteHintButtonObj->setActive(can || IsAutoCompleteActive);
}

void AutoCompleteManager::onUpdate() {
    // A layer over the table takes the key, or the table would start playing by itself once it closed.
    if (hints && hints->node().activeInScene() && input().keyPressed(keyFor('a'))) CompleteGame();
}

Task AutoCompleteManager::Complete() {
    IsAutoCompleteActive = true;
    hints->UpdateAvailableForAutoCompleteCards();
    while (true) {
        if (hints->Hints.empty()) {
            // Cleared before the refresh, since setCanComplete would otherwise keep the button
            // visible.
            IsAutoCompleteActive = false;
            hints->UpdateAvailableForDragCards(false);
            co_return;
        }
        hints->Hint(HintSetTransitionTime, true, rules::kNone);
        // Gives up at least one frame per round, even when Hint returns at once because the node
        // is inactive.
        co_await nextFrame();
        co_await until([this] { return !hints->IsHintProcess; });
    }
}

}  // namespace qh::solitaire
