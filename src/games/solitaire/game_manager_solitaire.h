#pragma once

#include "games/solitaire/rules/score.h"
#include "games/solitaire/rules/table.h"
#include "kit/dialog.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/text.h"
#include "platform/ui/toggle.h"

namespace qh::solitaire {

class CardLogic;
class CongratulationManager;
class StatisticsController;
class UndoPerformer;

enum class SoundType {
    AUDIO_TYPE_CANCEL = 0,
    AUDIO_TYPE_ROTATE = 1,
    AUDIO_TYPE_CYCLE = 2,
    AUDIO_TYPE_WIN = 3
};

/// The solitaire screen: counters, timer, sounds, the win and the layers over the table.
class GameManagerSolitaire : public Component {
public:
    static constexpr const char* _appearTrigger = "Appear";
    static constexpr const char* _disappearTrigger = "Disappear";
    static constexpr const char* _bestScoreKey = "WinBestScore";
    static constexpr float kLayerClose = 0.42f;

    struct Settings {
        bool UseLoadLastGameOption = true;
    };

    explicit GameManagerSolitaire(Settings settings)
        : UseLoadLastGameOption(settings.UseLoadLastGameOption) {}

    bool UseLoadLastGameOption;
    Handle<CardLogic> logic;
    Handle<UndoPerformer> undo;
    Handle<StatisticsController> statistics;
    Handle<CongratulationManager> congratulations;
    Handle<Node> _cardLayer;
    Handle<kit::Dialog> _gameLayer, _winLayer, _settingLayer, _ruleLayer, _statisticLayer, _exitLayer,
        _continueLayer;
    Handle<Text> _timeLabel, _scoreLabel, _stepsLabel;
    Handle<Text> _timeWinLabel, _scoreWinLabel, _stepsWinLabel;
    Handle<Toggle> _oneDrawRuleToggle, _threeDrawRuleToggle;
    Handle<Text> _soundSwitch;
    Handle<AudioSource> audioSource;
    AudioClip _cancelClip, _rotateClip, _cycleClip, _winClip;

    int timeCount() const { return _timeCount; }
    int stepCount() const { return _stepCount; }
    int scoreCount() const { return _scoreCount; }
    bool soundEnabled() const { return _soundEnable; }

    void CardMove();
    void AddScoreValue(int value);
    void PlayGameAudio(SoundType type);
    void HasWinGame();
    /// When the screen is made: sound on, and the rule toggles connected.
    void InitializeGame();
    /// When the screen starts: the offer to continue a saved game, or a new deal.
    void InitGameState();
    void InitMenuView(bool isLoadGame);
    void RestoreInitialState() { InitMenuView(false); }
    void ChangeRuleType(rules::DeckRule rule);
    void InvokeAction(std::function<void()> action, float delay);
    /// Half a second later, silences the source or gives it its voice back.
    void AudioManagerMute(AudioSource& source);

    void OnClickPlayBtn();
    void OnClickModalRandom();
    void OnClickModalReplay();
    void OnClickModalClose();
    void OnClickWinNewGame();
    void OnClickContinueYesBtn();
    void OnClickContinueNoBtn();
    void OnClickExitBtn();
    void OnClickExitYesBtn();
    void OnClickExitNoBtn();
    void OnClickSettingBtn();
    void OnClickSettingLayerCloseBtn();
    void OnClickSettingLayerRuleBtn();
    void OnClickRuleBackBtn();
    void OnClickStatisticBtn();
    void OnClickStatisticLayerCloseBtn();
    void OnClickSoundSwitch();
    void OnClickHomeBtn();
    /// The game in play, saved so that it can be continued.
    void saveGame();

protected:
    void onCreate() override { InitializeGame(); }
    void onStart() override { InitGameState(); }
    void onUpdate() override;
    void onDisable() override { saveGame(); }
    void onAppPause(bool paused) override {
        if (paused) saveGame();
    }
    void onAppQuit() override { saveGame(); }

private:
    Task GameTimer();
    void openLayer(kit::Dialog& layer);
    void closeLayer(kit::Dialog& layer, std::function<void()> then);
    void showTableUnlessCovered();
    void newDeal(bool replay);
    void updateLabels();

    int _timeCount = 0;
    int _stepCount = 0;
    int _scoreCount = 0;
    bool _soundEnable = true;
    /// Until the player answers the offer to continue, the saved game must stay as it is.
    bool tableInPlay_ = false;
    TaskHandle timer_;
};

}  // namespace qh::solitaire
