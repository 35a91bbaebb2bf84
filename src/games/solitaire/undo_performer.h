#pragma once

#include "games/solitaire/rules/saved_game.h"
#include "platform/animation/animator.h"
#include "platform/base/save_schedule.h"
#include "platform/graphics/text.h"
#include "platform/ui/button.h"

namespace qh::solitaire {

class CardLogic;

/// The undo history, which is also what is saved when the player leaves.
class UndoPerformer : public Component {
public:
    static constexpr const char* _lastGameKey = "LastGameKey";
    static constexpr const char* _undoBtnAnimationKey = "IsAnimate";
    /// What changed since the last save, in the data folder, and the number of the saved game that it goes
    /// on from, stored with that game.
    static constexpr const char* kJournalFile = "/solitaire_game.journal";
    static constexpr const char* kJournalKey = "LastGameJournal";

    struct Settings {
        bool IsCountable = false;
        int DefaultUndoCounts = 3;
    };

    explicit UndoPerformer(Settings settings)
        : IsCountable(settings.IsCountable), DefaultUndoCounts(settings.DefaultUndoCounts) {}

    Handle<CardLogic> logic;
    Handle<Button> _undoButton;
    Handle<Text> _undoAvailableCountsText;
    rules::UndoData StatesData;
    bool IsCountable;
    int DefaultUndoCounts;

    void AddUndoState();
    void Undo();
    void ResetUndoStates();
    void ActivateUndoButton();
    bool IsHasUndoState() const;
    /// Writes the history with one more snapshot of the table as it is, and the counters.
    void SaveGame(int time, int steps, int score);
    /// Lets time pass; true when what changed since the last write is due to be written.
    bool JournalDue(float seconds) { return journalSchedule_.due(seconds); }
    /// Writes what changed since the last write into the journal, at a cost that does not grow with the
    /// game, so that a crash loses at most a few seconds of it.
    void WriteJournal(int time, int steps, int score);
    bool LoadGame();
    bool IsHasGame() const;
    /// A stored game that was not won, the only kind worth continuing.
    bool IsHasUnfinishedGame() const;
    /// The deal in play was won; the mark is kept with it.
    void MarkWon();
    bool won() const { return StatesData.Won; }
    void InitCardsNumberArray();
    void DeleteLastGame();
    int availableUndoCounts() const { return _availableUndoCounts; }
    bool animating() const { return animating_; }

protected:
    void onCreate() override { ActivateUndoButton(); }
    /// While no undo is left but history is, the button beats gently.
    void onUpdate() override;

private:
    rules::UndoStates snapshot() const;
    void restoreLast();
    /// The stored game, read once: a long one takes a while to read, and the offer to continue reads it
    /// before the player answers.
    const std::optional<rules::UndoData>& readGame() const;

    /// The history before the moves since, and the counters and the table as they are.
    rules::UndoData currentGame(int time, int steps, int score, std::size_t from) const;
    void historyChanged(std::size_t kept);

    mutable std::string readText_;
    mutable std::string readJournal_;
    mutable std::optional<rules::UndoData> read_;
    /// How much of the journal that was read goes on from the saved game.
    mutable std::size_t readJournalUsed_ = 0;
    /// Whether the journal file holds this game's first line, so that the next ones are added to it.
    bool journalStarted_ = false;
    /// How much of the history the journal holds as it is.
    std::size_t journaled_ = 0;
    SaveSchedule journalSchedule_;

    int _availableUndoCounts = 0;
    bool animating_ = false;
};

}  // namespace qh::solitaire
