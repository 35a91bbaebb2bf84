#pragma once

#include <array>

#include "platform/audio/audio_source.h"
#include "platform/graphics/image.h"
#include "platform/graphics/text.h"
#include "platform/scene/component.h"
#include "platform/ui/control.h"

namespace qh::chimp {

/// What outlives one visit to the game.
struct Common {
    /// The number to tap next.
    static inline int currentValue = 1;

    static constexpr const char* HighScore = "ChimpHighScore";
    static constexpr const char* HighMultiply = "Multiply";
    static constexpr const char* Classic = "Classic";
    static constexpr const char* Challenge = "Challenge";
    static constexpr const char* HowToPlay = "HowToPlay";
    /// The store page that the menu's "more" button opens; empty while there is none.
    static inline std::string storeLink;
};

/// The three sounds of the game, which play while "SOUND_ON" is 1.
class SoundManager17 : public Component {
public:
    static constexpr const char* kSoundKey = "SOUND_ON";

    AudioClip soundClick;
    AudioClip soundFail;
    AudioClip soundFinish;

    void PlaySoundClick() { play(soundClick); }
    void PlaySoundFail() { play(soundFail); }
    void PlaySoundFinish() { play(soundFinish); }

    static bool SoundIsOn();
    static void SetSoundOn();
    static void SetSoundOff();
    static void SetSound(bool on) { on ? SetSoundOn() : SetSoundOff(); }

protected:
    void onCreate() override;

private:
    void play(const AudioClip& clip);

    Handle<AudioSource> source_;
};

/// The sound switch, which follows the app-wide mute wherever that is changed.
class SoundButton17 : public Component {
public:
    Handle<Node> onButton;
    Handle<Node> offButton;

    void TurnMarrowindSoundOff();
    void TurnMarrowindSoundOn();

protected:
    void onUpdate() override;
};

/// One number on the board.
struct NumberButton {
    Handle<Node> node;
    Handle<Image> face;
    Handle<Text> text;
    int value = 0;
    /// Whether the number reads on its face or is hidden in the face's colour.
    bool shown = true;
};

/// The chimp test: numbers flash on a 7 × 9 board and are tapped back in order from memory.
class FifteenControler : public Component {
public:
    static constexpr const char* kModeKey = "Is17Easy";
    static constexpr const char* kAttemptsKey = "ChimpScoreAttempts";
    static constexpr const char* kWinsKey = "ChimpScoreWin";
    static constexpr const char* kAverageKey = "ChimpScoreAverage";
    static constexpr const char* kFirstLaunchKey = "chimpfirstlaunch";
    static constexpr float kTimerSeconds = 20;

    int level = 5;
    int total = 17;
    /// Seconds between a completed level and the next.
    int time = 3;
    /// Seconds the numbers show in the classic mode.
    int StudyTime = 1;
    float _waitTime = kTimerSeconds;

    std::array<NumberButton, 17> listButton;
    std::vector<int> listValue;
    std::vector<int> listLocation;

    int _score = 5;
    int _highScore = 5;
    int _scoreMultiply = 0;
    int _highScoreMultiply = 0;
    int classicScoreTracker = 0;
    int classicScoreWinTracker = 0;
    float classicScoreAverage = 0;

    bool _coolingDown = false;
    bool _isGameOver = false;
    bool _isWaitNext = false;
    bool _isPause = false;
    bool _studyTimerLabel = false;
    int is17Easy = 0;
    float waitStudyTimeLeft = 1;

    /// The level's number and best, as coloured number faces.
    NumberButton ButtonScore;
    NumberButton ButtonHighScore;
    Handle<Text> MultiplyScore;
    Handle<Text> MultiplyHighScore;
    Handle<Text> classicChimpAttempts;
    Handle<Text> classicChimpWins;
    Handle<Text> classicChimpAverage;
    Handle<Node> PanelGameOver;
    Handle<Text> gameOverLine;
    Handle<Node> PanelGamePause;
    Handle<Node> PanelBody;
    Handle<Text> ImagePause;
    /// Pressable only while the bar runs, the only time a pause holds anything.
    Handle<Control> pauseButton;
    Handle<Image> TimerBar;
    Handle<Image> StudyTimerBar;
    Handle<Node> StudyTimerUI;
    Handle<Node> MasterStart;
    Handle<Node> ClassicStartButton;
    Handle<Node> easyScoreUI;
    Handle<Node> classicScoreUI;
    Handle<Node> HelperScreenUI;
    Handle<Node> IsEasyISONToggle;

    /// Taps of the number buttons, by the number shown.
    void CheckResult(NumberButton& button);
    void ButtonClick(int index) { CheckResult(listButton[static_cast<std::size_t>(index)]); }
    void MasterStartButton();
    void ClassicFirstStartButton();
    void Pause_Click();
    void Play_Click();
    void Replay_Click();
    void Sound_Click();
    void Toggle_Difficulty(bool Is17Easyon);
    void showHelperScreenBtn();
    void closeHelperScreenBTN();
    void Back_Click() {}
    void About_Click() {}

    static Color GetColor(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void loadScores();
    void Init();
    void colour(NumberButton& button, int value, bool shown);
    /// Paints what the board and the figures hold again in the colours of the mode in force.
    void repaint();
    void hideNumbers();
    void showNumbers();
    /// Wins over attempts, stored and shown.
    void updateAverage();
    void showAverage();
    void showMultiplier(const Handle<Text>& text, int value);
    void popIn(const Handle<Node>& panel);
    Task study();
    Task nextLevel();
    SoundManager17* sound();

    Handle<SoundManager17> soundManager_;
    /// The mode that dealt the level in play, which judges it whatever the switch says since: only a classic
    /// level counted an attempt, so only a classic level counts a win or a loss.
    bool dealtClassic_ = false;
};

}  // namespace qh::chimp
