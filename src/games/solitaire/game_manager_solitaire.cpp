/*
 * Runs a game around the table: it starts or resumes a deal, keeps time, steps and score, opens
 * and closes the dialogs, and settles a win. The table and the dialogs take turns on the screen,
 * so openLayer hides the card layer and the follow-up given to closeLayer decides what shows next.
 * tableInPlay_ guards the saved game: no save or journal is written from here until a deal has
 * been made or loaded. The clock starts with a step, in CardMove, and runs until a win or
 * InitMenuView cancels it.
 */
#include "games/solitaire/game_manager_solitaire.h"

#include "core/scene_names.h"
#include "games/solitaire/card_logic.h"
#include "games/solitaire/card_shirt_manager.h"
#include "games/solitaire/hint_manager.h"
#include "games/solitaire/statistics_controller.h"
#include "games/solitaire/undo_performer.h"
#include "kit/icons.h"
#include "platform/animation/tween.h"
#include "platform/device/device.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"

namespace qh::solitaire {

using rules::DeckRule;

void GameManagerSolitaire::InitializeGame() {
    _soundEnable = true;
    if (_oneDrawRuleToggle)
        _oneDrawRuleToggle->changed.subscribe(*this, [this](bool) { ChangeRuleType(DeckRule::ONE_RULE); });
    if (_threeDrawRuleToggle)
        _threeDrawRuleToggle->changed.subscribe(*this,
                                                [this](bool) { ChangeRuleType(DeckRule::THREE_RULE); });
}

void GameManagerSolitaire::InitGameState() {
    // The saved game waits for the player's answer. No cards are set up here and tableInPlay_
    // stays false, so neither onUpdate nor saveGame can write over it.
    if (UseLoadLastGameOption && undo->IsHasUnfinishedGame()) {
        _cardLayer->setActive(false);
        openLayer(*_continueLayer);
        return;
    }
    logic->InitCardLogic();
    logic->Shuffle(false);
    InitMenuView(false);
    tableInPlay_ = true;
}

void GameManagerSolitaire::onUpdate() {
    // The moves since the last save are written a moment after they are made, a little at a time.
    if (undo->JournalDue(appClock().deltaTime()) && tableInPlay_)
        undo->WriteJournal(_timeCount, _stepCount, _scoreCount);
}

void GameManagerSolitaire::ChangeRuleType(DeckRule rule) {
    // A choice made in the dialog waits in TempRule, and the running game keeps its CurrentRule
    // until newDeal. The handlers ignore the toggle's new value, so switching one off lands here
    // as well.
    if (rule != logic->table.CurrentRule) logic->table.TempRule = rule;
}

void GameManagerSolitaire::InvokeAction(std::function<void()> action, float delay) {
    after(delay, std::move(action));
}

void GameManagerSolitaire::updateLabels() {
    _timeLabel->text = rules::clockText(_timeCount);
    _scoreLabel->text = std::to_string(_scoreCount);
    _stepsLabel->text = std::to_string(_stepCount);
}

void GameManagerSolitaire::InitMenuView(bool isLoadGame) {
    const rules::UndoData& saved = undo->StatesData;
    _timeCount = isLoadGame ? saved.Time : 0;
    _stepCount = isLoadGame ? saved.Steps : 0;
    _scoreCount = isLoadGame ? saved.Score : 0;
    updateLabels();
    // Stopped and not restarted: CardMove starts the clock with the next step, so thinking before
    // the first move costs no time.
    timer_.cancel();
}

void GameManagerSolitaire::CardMove() {
    ++_stepCount;
    if (statistics) statistics->Moves();
    _stepsLabel->text = std::to_string(_stepCount);
    if (_stepCount > 0 && !timer_.running()) timer_ = start(GameTimer());
}

void GameManagerSolitaire::AddScoreValue(int value) {
    _scoreCount = rules::addScore(_scoreCount, value);
    _scoreLabel->text = std::to_string(_scoreCount);
}

void GameManagerSolitaire::PlayGameAudio(SoundType type) {
    if (!_soundEnable || !audioSource) return;
    // Indexed by the value of SoundType, so the order here must match the enum's; `at` throws for
    // a value past the end.
    static constexpr std::array kinds{&GameManagerSolitaire::_cancelClip, &GameManagerSolitaire::_rotateClip,
                                      &GameManagerSolitaire::_cycleClip, &GameManagerSolitaire::_winClip};
    audioSource->clip = this->*kinds.at(static_cast<std::size_t>(type));
    audioSource->play();
}

void GameManagerSolitaire::AudioManagerMute(AudioSource& source) {
    // The source may be gone when the half second is over, hence the handle and its test. A source
    // at 0.4 drops to 0, and the next call raises it to 1.
    InvokeAction(guarded([handle = Handle<AudioSource>(source)] {
                     if (handle) handle->setVolume(handle->volume() > 0 ? 0.0f : 1.0f);
                 }),
                 0.5f);
}

Task GameManagerSolitaire::GameTimer() {
    // Loops until timer_ is cancelled. The score changes at 30, 60, 90 seconds and so on.
    while (true) {
        co_await seconds(1);
        ++_timeCount;
        if (_timeCount % 30 == 0) AddScoreValue(rules::SCORE_OVER_THIRTY_SECONDS_DECREASE);
        _timeLabel->text = rules::clockText(_timeCount);
    }
}

void GameManagerSolitaire::HasWinGame() {
    timer_.cancel();
    // A deal counts one win, however often its last cards are put up again after undoing them.
    if (undo->won()) return;
    undo->MarkWon();
    // The win is counted at once, so its mark is written at once too: an app killed a moment later must not
    // offer the deal again as one still to win.
    if (tableInPlay_) undo->WriteJournal(_timeCount, _stepCount, _scoreCount);
    _cardLayer->setActive(false);
    if (congratulations) congratulations->CongratulationTextFill();
    const int final = rules::finalScore(_scoreCount, _timeCount);
    _timeWinLabel->text = "YOUR TIME: " + _timeLabel->text;
    _scoreWinLabel->text = "YOUR SCORE: " + std::to_string(final);
    _stepsWinLabel->text = "YOUR MOVES: " + std::to_string(_stepCount);
    PlayGameAudio(SoundType::AUDIO_TYPE_WIN);
    // The first result is stored whatever it is; later ones must beat it. With a best of 500, 480
    // and 500 change nothing and 510 is stored.
    if (!prefs().has(_bestScoreKey) || prefs().getInt(_bestScoreKey) < final)
        prefs().setInt(_bestScoreKey, final);
    openLayer(*_winLayer);
    if (statistics) {
        statistics->PlayedGamesTime(_timeCount);
        statistics->AverageTime();
        statistics->IncreaseScore(final);
        statistics->IncreaseWonGames();
        statistics->BestTime(_timeCount);
        statistics->BestMoves(_stepCount);
    }
}

void GameManagerSolitaire::openLayer(kit::Dialog& layer) {
    _cardLayer->setActive(false);
    // closeLayer fades the node to 0, so a layer reopened before that close has finished would
    // otherwise start out transparent.
    layer.node().opacity = 1;
    layer.show();
}

void GameManagerSolitaire::closeLayer(kit::Dialog& layer, std::function<void()> then) {
    animate(layer.node()).fadeTo(0, {.seconds = 0.3f});
    InvokeAction(guarded([this, handle = Handle<kit::Dialog>(layer), then = std::move(then)] {
                     if (handle) {
                         handle->hide();
                         handle->node().opacity = 1;
                     }
                     // Runs after hide, so a follow-up that asks which layers are showing no
                     // longer finds this one.
                     if (then) then();
                 }),
                 kLayerClose);
}

void GameManagerSolitaire::showTableUnlessCovered() {
    if (_statisticLayer->showing() || _ruleLayer->showing() || _winLayer->showing()) return;
    _cardLayer->setActive(true);
}

void GameManagerSolitaire::newDeal(bool replay) {
    // The toggle that is on decides, whichever was chosen last.
    logic->table.CurrentRule = _threeDrawRuleToggle->isOn() ? DeckRule::THREE_RULE : DeckRule::ONE_RULE;
    logic->table.TempRule = logic->table.CurrentRule;
    if (statistics) {
        statistics->InitRuleToggle(logic->table.CurrentRule);
        statistics->PlayedGames();
    }
    _cardLayer->setActive(true);
    logic->Shuffle(replay);
    // The old deal's moves must not be undone into the new one.
    undo->ResetUndoStates();
}

void GameManagerSolitaire::OnClickPlayBtn() {
    _cardLayer->setActive(false);
    const bool three = logic->table.CurrentRule == DeckRule::THREE_RULE;
    // Sets the toggles to the running game's rule, so a choice from a dialog closed without a deal
    // is forgotten.
    _oneDrawRuleToggle->setOn(!three);
    _threeDrawRuleToggle->setOn(three);
    openLayer(*_gameLayer);
}

void GameManagerSolitaire::OnClickModalRandom() {
    closeLayer(*_gameLayer, [this] { newDeal(false); });
}

void GameManagerSolitaire::OnClickModalReplay() {
    closeLayer(*_gameLayer, [this] { newDeal(true); });
}

void GameManagerSolitaire::OnClickModalClose() {
    closeLayer(*_gameLayer, [this] { _cardLayer->setActive(true); });
}

void GameManagerSolitaire::OnClickWinNewGame() {
    closeLayer(*_winLayer, [this] { showTableUnlessCovered(); });
    // Deals at once, while the win layer still fades; the table comes back when the close is over.
    logic->Shuffle(false);
    undo->ResetUndoStates();
    if (statistics) statistics->PlayedGames();
}

void GameManagerSolitaire::OnClickContinueYesBtn() {
    closeLayer(*_continueLayer, [this] {
        // Must come before LoadGame, because it resets the cards and the undo states and would
        // wipe what was loaded.
        logic->InitCardLogic();
        _cardLayer->setActive(true);
        if (undo->LoadGame()) {
            InitMenuView(true);
        } else {
            // A save that can't be loaded gives a new deal with its counters at 0.
            logic->Shuffle(false);
            InitMenuView(false);
        }
        if (statistics) statistics->InitRuleToggle(logic->table.CurrentRule);
        tableInPlay_ = true;
    });
}

void GameManagerSolitaire::OnClickContinueNoBtn() {
    closeLayer(*_continueLayer, [this] {
        logic->InitCardLogic();
        _cardLayer->setActive(true);
        logic->Shuffle(false);
        // From here on the game the player turned down may be overwritten.
        tableInPlay_ = true;
    });
}

void GameManagerSolitaire::OnClickExitBtn() {
    // Hidden directly, since the usual close would bring the table back under the exit dialog.
    _settingLayer->hide();
    openLayer(*_exitLayer);
}

void GameManagerSolitaire::OnClickExitYesBtn() {
    closeLayer(*_exitLayer, [] { device().quit(); });
}

void GameManagerSolitaire::OnClickExitNoBtn() {
    closeLayer(*_exitLayer, [this] { _cardLayer->setActive(true); });
}

void GameManagerSolitaire::OnClickSettingBtn() {
    openLayer(*_settingLayer);
}

void GameManagerSolitaire::OnClickSettingLayerCloseBtn() {
    closeLayer(*_settingLayer, [this] {
        if (!_statisticLayer->showing() && !_ruleLayer->showing()) _cardLayer->setActive(true);
    });
}

void GameManagerSolitaire::OnClickSettingLayerRuleBtn() {
    OnClickSettingLayerCloseBtn();
    // Falls due together with the close above, and either order ends with the table hidden:
    // openLayer hides it, and the close leaves it so once the rule layer shows.
    InvokeAction(guarded([this] { openLayer(*_ruleLayer); }), kLayerClose);
}

void GameManagerSolitaire::OnClickRuleBackBtn() {
    closeLayer(*_ruleLayer, [this] { openLayer(*_settingLayer); });
}

void GameManagerSolitaire::OnClickStatisticBtn() {
    OnClickSettingLayerCloseBtn();
    InvokeAction(guarded([this] { openLayer(*_statisticLayer); }), kLayerClose);
}

void GameManagerSolitaire::OnClickStatisticLayerCloseBtn() {
    closeLayer(*_statisticLayer, [this] {
        if (statistics) statistics->InitRuleToggle(logic->table.CurrentRule);
        openLayer(*_settingLayer);
    });
}

void GameManagerSolitaire::OnClickSoundSwitch() {
    _soundEnable = !_soundEnable;
    if (_soundSwitch) _soundSwitch->text = _soundEnable ? kit::icon::kVolumeUp : kit::icon::kVolumeOff;
}

void GameManagerSolitaire::OnClickHomeBtn() {
    scenes().load(scene_name::kHome);
}

void GameManagerSolitaire::saveGame() {
    // While the continue question is open there is no game to save, and the stored one stays as it
    // is.
    if (!tableInPlay_ || !logic || !undo) return;
    undo->SaveGame(_timeCount, _stepCount, _scoreCount);
}

}  // namespace qh::solitaire
