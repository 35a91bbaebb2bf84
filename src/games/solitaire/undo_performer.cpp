#include "games/solitaire/undo_performer.h"

#include <cmath>
#include "games/solitaire/card_logic.h"
#include "games/solitaire/game_manager_solitaire.h"
#include "games/solitaire/hint_manager.h"

#include "platform/scene/clock.h"
#include "platform/scene/node.h"
#include "platform/storage/preferences.h"

namespace qh::solitaire {

rules::UndoStates UndoPerformer::snapshot() const {
    rules::UndoStates state = rules::snapshot(logic->table);
    for (auto& deck : state.DecksRecord) {
        for (std::size_t j = 0; j < deck.Cards.size(); ++j) {
            const Node& node = logic->card(deck.Cards[j]).node();
            deck.CardsRecord[j].SiblingIndex = node.siblingIndex();
            deck.CardsRecord[j].x = node.position.x;
            deck.CardsRecord[j].y = node.position.y;
        }
    }
    return state;
}

void UndoPerformer::AddUndoState() {
    StatesData.States.push_back(snapshot());
}

void UndoPerformer::restoreLast() {
    const rules::UndoStates& state = StatesData.States.back();
    rules::restore(logic->table, state);
    for (const auto& deck : state.DecksRecord) {
        // The places follow from the layout below; leaving the cards where they are lets them glide back.
        for (std::size_t j = 0; j < deck.Cards.size(); ++j)
            logic->card(deck.Cards[j]).node().setSiblingIndex(deck.CardsRecord[j].SiblingIndex);
    }
    logic->layoutAll();
}

void UndoPerformer::Undo() {
    if (StatesData.States.empty()) return;
    if (IsCountable) {
        if (_availableUndoCounts == 0) return;
        --_availableUndoCounts;
        if (_undoAvailableCountsText) _undoAvailableCountsText->text = std::to_string(_availableUndoCounts);
    }
    // A move on its way would land on the table as it was before the undo.
    if (logic->autoComplete) logic->autoComplete->StopAutoComplete();
    logic->hints->ResetHint();
    logic->table.IsNeedResetPack = false;
    restoreLast();
    logic->hints->UpdateAvailableForDragCards(false);
    if (logic->game) logic->game->CardMove();
    StatesData.States.pop_back();
    logic->SetPackDeckBg();
    ActivateUndoButton();
}

void UndoPerformer::ResetUndoStates() {
    animating_ = false;
    _availableUndoCounts = DefaultUndoCounts;
    StatesData.States.clear();
    ActivateUndoButton();
}

void UndoPerformer::ActivateUndoButton() {
    const bool history = !StatesData.States.empty();
    if (IsCountable && _availableUndoCounts == 0 && history) animating_ = true;
    if (_undoButton) _undoButton->interactable = IsCountable ? history : IsHasUndoState();
    if (_undoAvailableCountsText) {
        _undoAvailableCountsText->text = std::to_string(_availableUndoCounts);
        _undoAvailableCountsText->node().setActive(IsCountable && IsHasUndoState());
    }
}

void UndoPerformer::onUpdate() {
    if (!_undoButton) return;
    const float beat = animating_ ? 0.04f * std::sin(static_cast<float>(appClock().time()) * 6) : 0;
    _undoButton->node().scale = Vec2{1 + beat};
}

bool UndoPerformer::IsHasUndoState() const {
    if (IsCountable) return _availableUndoCounts != 0 && !StatesData.States.empty();
    return !StatesData.States.empty();
}

void UndoPerformer::SaveGame(int time, int steps, int score) {
    rules::UndoData data = StatesData;
    data.States.push_back(snapshot());
    data.IsCountable = IsCountable;
    data.AvailableUndoCounts = _availableUndoCounts;
    data.Time = time;
    data.Steps = steps;
    data.Score = score;
    data.CardsNums = logic->table.CardNumberArray;
    data.Rule = logic->table.CurrentRule;
    prefs().setString(_lastGameKey, rules::toJson(data));
}

const std::optional<rules::UndoData>& UndoPerformer::readGame() const {
    static const std::optional<rules::UndoData> kNone;
    if (!prefs().has(_lastGameKey)) return kNone;
    std::string text = prefs().getString(_lastGameKey);
    if (text != readText_) {
        read_ = rules::parseSavedGame(text);
        readText_ = std::move(text);
    }
    return read_;
}

bool UndoPerformer::LoadGame() {
    if (!readGame()) return false;
    StatesData = std::move(*read_);
    read_.reset();
    readText_.clear();
    logic->hints->ResetHint();
    logic->table.IsNeedResetPack = false;
    IsCountable = StatesData.IsCountable;
    _availableUndoCounts = StatesData.AvailableUndoCounts;
    InitCardsNumberArray();
    logic->table.CurrentRule = logic->table.TempRule = StatesData.Rule;
    restoreLast();
    logic->nameCards();
    StatesData.States.pop_back();
    logic->SetPackDeckBg();
    logic->hints->UpdateAvailableForDragCards(false);
    ActivateUndoButton();
    return true;
}

bool UndoPerformer::IsHasGame() const {
    return readGame().has_value();
}

void UndoPerformer::InitCardsNumberArray() {
    logic->table.CardNumberArray = StatesData.CardsNums;
}

void UndoPerformer::DeleteLastGame() {
    prefs().remove(_lastGameKey);
}

}  // namespace qh::solitaire
