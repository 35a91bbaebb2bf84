#pragma once

#include "games/solitaire/rules/saved_game.h"
#include "platform/animation/animator.h"
#include "platform/graphics/text.h"
#include "platform/ui/button.h"

namespace qh::solitaire {

class CardLogic;

/// The undo history, which is also what is saved when the player leaves.
class UndoPerformer : public Component {
public:
    static constexpr const char* _lastGameKey = "LastGameKey";
    static constexpr const char* _undoBtnAnimationKey = "IsAnimate";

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
    bool LoadGame();
    bool IsHasGame() const;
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

    mutable std::string readText_;
    mutable std::optional<rules::UndoData> read_;

    int _availableUndoCounts = 0;
    bool animating_ = false;
};

}  // namespace qh::solitaire
