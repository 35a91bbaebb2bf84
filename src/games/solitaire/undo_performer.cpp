#include "games/solitaire/undo_performer.h"

#include <cmath>
#include "games/solitaire/card_logic.h"
#include "games/solitaire/game_manager_solitaire.h"
#include "games/solitaire/hint_manager.h"

#include "platform/scene/clock.h"
#include "platform/scene/node.h"
#include "platform/storage/data_folder.h"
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
    historyChanged(journaled_);
}

void UndoPerformer::historyChanged(std::size_t kept) {
    journaled_ = std::min(kept, StatesData.States.size());
    journalSchedule_.changed();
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
    historyChanged(journaled_);
    logic->SetPackDeckBg();
    ActivateUndoButton();
}

void UndoPerformer::ResetUndoStates() {
    animating_ = false;
    _availableUndoCounts = DefaultUndoCounts;
    StatesData.States.clear();
    StatesData.Won = false;
    historyChanged(0);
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

rules::UndoData UndoPerformer::currentGame(int time, int steps, int score, std::size_t from) const {
    rules::UndoData data;
    data.States.assign(StatesData.States.begin() + static_cast<std::ptrdiff_t>(from),
                       StatesData.States.end());
    data.States.push_back(snapshot());
    data.IsCountable = IsCountable;
    data.AvailableUndoCounts = _availableUndoCounts;
    data.Time = time;
    data.Steps = steps;
    data.Score = score;
    data.CardsNums = logic->table.CardNumberArray;
    data.Rule = logic->table.CurrentRule;
    data.Won = StatesData.Won;
    return data;
}

void UndoPerformer::SaveGame(int time, int steps, int score) {
    // The journal that went on from the game saved before does not go on from this one; the next starts
    // afresh. Both keys are committed together.
    prefs().setString(_lastGameKey, rules::toJson(currentGame(time, steps, score, 0)));
    prefs().setInt(kJournalKey, prefs().getInt(kJournalKey) % 1'000'000'000 + 1);
    journalStarted_ = false;
    journaled_ = StatesData.States.size();
    journalSchedule_.saved();
}

void UndoPerformer::WriteJournal(int time, int steps, int score) {
    // A journal names the saved game it goes on from. One begun before any game was saved names 1, not the
    // key's default, so that it does not outlive the player clearing every stored value.
    if (!journalStarted_ && prefs().getInt(kJournalKey) == 0) prefs().setInt(kJournalKey, 1);
    const std::string line = rules::journalLine(currentGame(time, steps, score, journaled_), journaled_);
    journalStarted_ =
        journalStarted_
            ? dataFolder().append(kJournalFile, line)
            : dataFolder().write(kJournalFile, rules::journalHeader(prefs().getInt(kJournalKey)) + line);
    // After a failed write the journal may end in a line cut short: the next one starts it afresh, whole.
    journaled_ = journalStarted_ ? StatesData.States.size() : 0;
}

const std::optional<rules::UndoData>& UndoPerformer::readGame() const {
    std::string text = prefs().getString(_lastGameKey);
    std::string journal = dataFolder().read(kJournalFile).value_or("");
    if (text != readText_ || journal != readJournal_) {
        auto saved = text.empty() ? std::nullopt : rules::parseSavedGame(text);
        bool damaged = false;
        read_ = rules::withJournal(std::move(saved), prefs().getInt(kJournalKey), journal, readJournalUsed_,
                                   &damaged);
        if (damaged) {
            // Kept whole under another name; the journal goes on from what could be read of it, so that the
            // next line written does not take the rest with it.
            dataFolder().setAside(kJournalFile);
            journal.resize(readJournalUsed_);
            if (!journal.empty()) dataFolder().write(kJournalFile, journal);
        }
        readText_ = std::move(text);
        readJournal_ = std::move(journal);
    }
    return read_;
}

bool UndoPerformer::LoadGame() {
    if (!readGame()) return false;
    StatesData = std::move(*read_);
    read_.reset();
    readText_.clear();
    // The journal goes on from here: what could be read of it is kept, and the next lines follow it.
    if (readJournalUsed_ > 0 && readJournalUsed_ < readJournal_.size())
        dataFolder().write(kJournalFile, std::string_view(readJournal_).substr(0, readJournalUsed_));
    journalStarted_ = readJournalUsed_ > 0;
    readJournal_.clear();
    logic->hints->ResetHint();
    logic->table.IsNeedResetPack = false;
    IsCountable = StatesData.IsCountable;
    _availableUndoCounts = StatesData.AvailableUndoCounts;
    InitCardsNumberArray();
    logic->table.CurrentRule = logic->table.TempRule = StatesData.Rule;
    restoreLast();
    logic->nameCards();
    StatesData.States.pop_back();
    journaled_ = StatesData.States.size();
    logic->SetPackDeckBg();
    logic->hints->UpdateAvailableForDragCards(false);
    ActivateUndoButton();
    return true;
}

bool UndoPerformer::IsHasGame() const {
    return readGame().has_value();
}

bool UndoPerformer::IsHasUnfinishedGame() const {
    return IsHasGame() && !readGame()->won();
}

void UndoPerformer::MarkWon() {
    StatesData.Won = true;
    historyChanged(journaled_);
}

void UndoPerformer::InitCardsNumberArray() {
    logic->table.CardNumberArray = StatesData.CardsNums;
}

void UndoPerformer::DeleteLastGame() {
    prefs().remove(_lastGameKey);
}

}  // namespace qh::solitaire
