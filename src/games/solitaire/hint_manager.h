/*
 * Holds the current moves as entries ready to animate, and two components that use them.
 * HintManager owns the lists and the single running slide; AutoCompleteManager owns a separate
 * task that asks it for one slide after another. They meet in IsHintProcess, which the second
 * polls, and in setCanComplete, through which a refresh reports whether a counting move exists.
 */
#pragma once

#include "games/solitaire/rules/hints.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"

namespace qh::solitaire {

class CardLogic;

// A move from the rules, with the two ends of its slide. The positions date from the listing and
// are measured again when the slide starts.
struct HintElement {
    int HintCard = rules::kNone;
    int Destination = rules::kNone;
    rules::DeckType DestinationPack = rules::DeckType::DECK_TYPE_BOTTOM;
    Vec2 FromPosition{0};
    Vec2 ToPosition{0};
};

/// Lists the possible moves after every step, and shows or plays them.
class HintManager : public Component {
public:
    static constexpr float DoubleTapTranslateTime = 0.3f;
    static constexpr float HintTranslateTime = 0.75f;

    Handle<CardLogic> logic;
    Handle<Button> _hintButton;
    std::vector<int> IsAvailableForMoveCardArray;
    std::vector<HintElement> Hints;
    // A subset of Hints in the same order.
    std::vector<HintElement> AutoCompleteHints;
    int CurrentHintIndex = 0;
    int CurrentHintSiblingIndex = 0;
    bool IsHintProcess = false;

    void UpdateAvailableForDragCards(bool isAutoComplete);
    void UpdateAvailableForAutoCompleteCards();
    void GenerateHints(bool isAutoComplete);
    // With `isNeedSetCard` the move is played, otherwise just shown. A `card` of kNone leaves the
    // choice to the list position.
    void Hint(float time, bool isNeedSetCard, int card);
    void HintButtonAction() { Hint(HintTranslateTime, false, rules::kNone); }
    void HintAndSet(float time) { Hint(time, true, rules::kNone); }
    void HintAndSetByDoubleClick(int card) { Hint(DoubleTapTranslateTime, true, card); }
    int GetCurrentHintCard(bool isAutoComplete) const;
    void ResetHint();
    bool IsHasHint() const { return !Hints.empty(); }
    bool IsHasAutoCompleteHint() const { return !AutoCompleteHints.empty(); }

protected:
    void onCreate() override {
        if (_hintButton) _hintButton->interactable = false;
    }
    /// The table goes with the scene, so nothing is put back.
    void onDestroy() override {
        running_.cancel();
        IsHintProcess = false;
    }

private:
    Task HintTranslate(float time, bool isNeedSetCard, int card);

    TaskHandle running_;
};

/// Plays the counting moves one after another until none is left.
class AutoCompleteManager : public Component {
public:
    static constexpr float HintSetTransitionTime = 0.2f;

    Handle<CardLogic> logic;
    Handle<HintManager> hints;
    Handle<Node> AutoCompleteHintButtonObj;
    bool IsAutoCompleteActive = false;

    void CompleteGame();
    void StopAutoComplete();
    void setCanComplete(bool can);

protected:
    void onCreate() override {
        if (AutoCompleteHintButtonObj) AutoCompleteHintButtonObj->setActive(false);
    }
    void onUpdate() override;

private:
    Task Complete();

    // GenerateHints overwrites this at each refresh when the manager is connected.
    bool _isCanComplete = true;
    TaskHandle running_;
};

}  // namespace qh::solitaire
