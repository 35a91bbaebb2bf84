/*
 * Deals numbers onto a board, shows them briefly, hides them and judges taps in rising order
 * against a draining time bar. Control runs in a loop: onStart or a start button leads to Init,
 * which deals and starts study; MasterStartButton hides the numbers and opens play; CheckResult
 * judges each tap and, on a cleared level, starts nextLevel, which returns to Init. Two flags
 * steer this: _isWaitNext blocks taps and _coolingDown lets the bar drain, so a step that stops or
 * resumes play must set both. The sound classes keep their switch in the preferences, in step with
 * the app-wide mute.
 */
#include "games/memory/chimp/fifteen_controler.h"

#include <fmt/format.h>

#include "core/menu_animation.h"
#include "core/scene_names.h"
#include "core/stored_keys.h"
#include "games/memory/chimp/rules/chimp_rules.h"
#include "kit/icons.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"

namespace qh::chimp {
namespace {

constexpr Color kClassicButton = kWhite;
constexpr Color kClassicText = kBlack;

void show(const Handle<Node>& node, bool visible) {
    if (node) node->setActive(visible);
}

/// Writes only a change, so that a switch that follows a key every frame does not rewrite the store.
void storeInt(std::string_view key, int value) {
    // A missing key is written even when the value matches what readers assume: SoundIsOn takes an
    // absent key for 1, yet SetSoundOn still stores the 1.
    if (!prefs().has(key) || prefs().getInt(key, value + 1) != value) prefs().setInt(key, value);
}

// Cells count row by row from the left, and row 0 lies nearest 1 on the vertical axis, hence the
// subtraction. The face fills 52/60 of its cell, about 0.87, which leaves roughly 0.07 free on
// each side.
Anchors cellAnchors(int cell) {
    constexpr float kCellShare = 52.0f / 60;
    const float column = static_cast<float>(cell % kColumns);
    const float row = static_cast<float>(cell / kColumns);
    const Vec2 centre{(column + 0.5f) / kColumns, 1 - (row + 0.5f) / kRows};
    const Vec2 half{kCellShare / 2 / kColumns, kCellShare / 2 / kRows};
    return {{centre - half, centre + half}, {}};
}

}  // namespace

bool SoundManager17::SoundIsOn() {
    return prefs().getInt(kSoundKey, 1) == 1;
}

void SoundManager17::SetSoundOn() {
    storeInt(kSoundKey, 1);
    prefs().commit();
}

void SoundManager17::SetSoundOff() {
    storeInt(kSoundKey, 0);
    prefs().commit();
}

void SoundManager17::onCreate() {
    source_ = scene().findComponent<AudioSource>();
}

void SoundManager17::play(const AudioClip& clip) {
    if (SoundIsOn() && source_) source_->playOneShot(clip);
}

void SoundButton17::onUpdate() {
    const int muted = prefs().getInt(key::kMuted);
    // Any other stored value leaves both the sound and the two icons as they are.
    if (muted != 0 && muted != 1) return;
    SoundManager17::SetSound(muted == 0);
    show(onButton, muted == 0);
    show(offButton, muted == 1);
}

// Writes the mute key as well as the game's own, because onUpdate copies the mute into the game's
// key every frame and would otherwise undo the change.
void SoundButton17::TurnMarrowindSoundOff() {
    SoundManager17::SetSoundOff();
    show(offButton, true);
    show(onButton, false);
    prefs().setInt(key::kMuted, 1);
}

void SoundButton17::TurnMarrowindSoundOn() {
    SoundManager17::SetSoundOn();
    show(onButton, true);
    show(offButton, false);
    prefs().setInt(key::kMuted, 0);
}

// May return null, so callers test the result; a failed search is repeated on the next call.
SoundManager17* FifteenControler::sound() {
    if (!soundManager_) soundManager_ = scene().findComponent<SoundManager17>();
    return soundManager_.get();
}

void FifteenControler::onStart() {
    // Every visit starts from 1, whatever the last one left.
    Common::currentValue = 1;
    show(HelperScreenUI, prefs().getInt(kFirstLaunchKey) == 0);
    StudyTime = 1;
    is17Easy = prefs().getInt(kModeKey);

    classicScoreTracker = prefs().getInt(kAttemptsKey);
    classicScoreWinTracker = prefs().getInt(kWinsKey);
    classicScoreAverage = prefs().getFloat(kAverageKey);
    if (classicChimpAttempts) classicChimpAttempts->text = std::to_string(classicScoreTracker);
    if (classicChimpWins) classicChimpWins->text = std::to_string(classicScoreWinTracker);
    showAverage();

    if (is17Easy == 0) {
        show(easyScoreUI, true);
        show(MasterStart, true);
        show(classicScoreUI, false);
        show(StudyTimerUI, false);
        show(ClassicStartButton, false);
        // Taps stay blocked while the numbers can be read; MasterStartButton lifts this.
        _isWaitNext = true;
        loadScores();
        Init();
        return;
    }
    show(easyScoreUI, false);
    show(classicScoreUI, true);
    show(StudyTimerUI, true);
    level = 5;
    show(MasterStart, false);
    show(ClassicStartButton, true);
    for (NumberButton& button : listButton) show(button.node, false);
}

void FifteenControler::ClassicFirstStartButton() {
    show(ClassicStartButton, false);
    _isWaitNext = true;
    loadScores();
    Init();
}

void FifteenControler::loadScores() {
    _score = 5;
    _scoreMultiply = 0;
    _highScore = prefs().getInt(Common::HighScore);
    // A stored 0 means no record yet, and 5 is the starting level. From there, clearing level 5
    // stores nothing and clearing level 6 stores 6.
    if (_highScore == 0) _highScore = 5;
    _highScoreMultiply = prefs().getInt(Common::HighMultiply);
    colour(ButtonScore, _score, true);
    colour(ButtonHighScore, _highScore, true);
    showMultiplier(MultiplyScore, _scoreMultiply);
    showMultiplier(MultiplyHighScore, _highScoreMultiply);
}

void FifteenControler::showMultiplier(const Handle<Text>& text, int value) {
    if (!text) return;
    text->text = value == 0 ? "" : "x" + std::to_string(value);
    text->node().setActive(value != 0);
}

// Call this only after the counters have changed, since the share is worked out from them and not
// from the last result.
void FifteenControler::updateAverage() {
    classicScoreAverage = static_cast<float>(winPercentage(classicScoreWinTracker, classicScoreTracker));
    prefs().setFloat(kAverageKey, classicScoreAverage);
    showAverage();
}

void FifteenControler::showAverage() {
    if (classicChimpAverage) classicChimpAverage->text = fmt::format("{}%", classicScoreAverage);
}

// Hiding paints the digits in the colour of the face, in classic mode white on white, and leaves
// the value in place for judging and for showing it again. Colours follow the switch, is17Easy,
// not the mode that dealt the level.
void FifteenControler::colour(NumberButton& button, int value, bool shown) {
    button.value = value;
    button.shown = shown;
    const NumberColors colors =
        is17Easy == 0 ? growingColors(value) : NumberColors{kClassicButton, kClassicText};
    if (button.face) button.face->color = colors.button;
    if (button.text) {
        button.text->text = std::to_string(value);
        button.text->color = shown ? colors.text : colors.button;
    }
}

// Only switches buttons on, so nextLevel and Replay_Click hide all of them first. Otherwise a deal
// of 5 after one of 8 would leave three old numbers on the board.
void FifteenControler::Init() {
    show(PanelGameOver, false);
    show(PanelGamePause, false);
    dealtClassic_ = is17Easy == 1;
    // Classic mode always deals its five, even after a growing level cleared under the other switch.
    if (dealtClassic_) level = 5;
    const auto dealt = dealLevel(level, chance());
    listValue.clear();
    listLocation.clear();
    for (std::size_t index = 0; index < dealt.size(); ++index) {
        NumberButton& button = listButton[index];
        colour(button, dealt[index].value, true);
        button.node->anchors = cellAnchors(dealt[index].cell);
        button.node->setActive(true);
        if (is17Easy == 0) {
            if (auto* pop = button.node->get<MenuAnimation>()) pop->RunAnimation();
        }
    }
    start(study());
}

Task FifteenControler::study() {
    // The mode that dealt the level sees its study through, so that a switch during the second the numbers
    // show does not leave them on the board with no start button.
    const bool classic = dealtClassic_;
    if (classic) {
        _studyTimerLabel = true;
        waitStudyTimeLeft = static_cast<float>(StudyTime);
        show(StudyTimerUI, true);
    } else {
        show(MasterStart, true);
        show(easyScoreUI, true);
        show(classicScoreUI, false);
    }
    // In growing mode the numbers stay readable after this wait, until MasterStartButton is
    // called; in classic mode the end of the wait hides them.
    co_await seconds(static_cast<float>(StudyTime));
    if (classic) {
        show(easyScoreUI, false);
        show(classicScoreUI, true);
        // A count at the top of its range, which only an edited store holds, stays there.
        classicScoreTracker = saturatingAdd(classicScoreTracker, 1);
        // The attempt is counted before taps open, so it is already in the total when a win or a
        // loss calls updateAverage.
        prefs().setInt(kAttemptsKey, classicScoreTracker);
        if (classicChimpAttempts) classicChimpAttempts->text = std::to_string(classicScoreTracker);
        MasterStartButton();
    }
    _studyTimerLabel = false;
    show(StudyTimerUI, false);
    // Refilled for the next study, since onUpdate only ever drains it.
    if (StudyTimerBar) StudyTimerBar->fillAmount = 1;
}

void FifteenControler::MasterStartButton() {
    show(MasterStart, false);
    _coolingDown = true;
    hideNumbers();
    _isWaitNext = false;
}

void FifteenControler::hideNumbers() {
    // Inactive buttons are skipped: they are not part of this level and may hold values from an
    // earlier deal.
    for (NumberButton& button : listButton) {
        if (button.node && button.node->active()) colour(button, button.value, false);
    }
}

void FifteenControler::showNumbers() {
    for (NumberButton& button : listButton) {
        if (button.node && button.node->active()) colour(button, button.value, true);
    }
}

void FifteenControler::popIn(const Handle<Node>& panel) {
    if (!panel) return;
    panel->setActive(true);
    if (Node* card = panel->find("Card")) {
        if (auto* pop = card->get<MenuAnimation>()) pop->RunAnimation();
    }
}

void FifteenControler::onUpdate() {
    if (pauseButton) pauseButton->interactable = _coolingDown;
    const float delta = appClock().deltaTime();
    if (_studyTimerLabel && StudyTimerBar) StudyTimerBar->fillAmount -= delta / waitStudyTimeLeft;
    if (_coolingDown && TimerBar) {
        // The fill is the only record of the time left, which is why a pause just stops the
        // draining. With 20 seconds allowed, a frame of 0.05 seconds takes 0.0025 off the bar.
        TimerBar->fillAmount -= delta / _waitTime;
        if (TimerBar->fillAmount <= 0) {
            _coolingDown = false;
            _isGameOver = true;
            // Once time has run out, the board takes no more taps.
            _isWaitNext = true;
            TimerBar->fillAmount = 1;
            // A level lost to the clock counts against the share as a wrong tap does.
            if (dealtClassic_) updateAverage();
            if (gameOverLine) gameOverLine->text = "Time ran out before the last number.";
            popIn(PanelGameOver);
        }
    }
    if (input().backPressed()) scenes().load(scene_name::kHome);
}

void FifteenControler::CheckResult(NumberButton& button) {
    if (_isWaitNext) return;
    if (button.value != Common::currentValue) {
        // A smaller number was already tapped, so it is ignored. With 4 due, a tap on 2 does
        // nothing, 4 goes on and 6 ends the game.
        if (button.value < Common::currentValue) return;
        if (auto* service = sound()) service->PlaySoundFail();
        _isWaitNext = true;
        _isGameOver = true;
        _coolingDown = false;
        showNumbers();
        if (dealtClassic_) updateAverage();
        if (gameOverLine)
            gameOverLine->text =
                fmt::format("That was {}: the next number was {}.", button.value, Common::currentValue);
        popIn(PanelGameOver);
        return;
    }
    colour(button, button.value, true);
    // The highest number on the board equals the level, so any other correct tap only moves on to
    // the next number.
    if (button.value != level) {
        if (auto* service = sound()) service->PlaySoundClick();
        ++Common::currentValue;
        return;
    }
    if (auto* service = sound()) service->PlaySoundFinish();
    _isWaitNext = true;
    _coolingDown = false;
    Common::currentValue = 1;
    if (TimerBar) TimerBar->fillAmount = 1;
    _score = level;
    colour(ButtonScore, _score, true);
    if (_score > _highScore) {
        _highScore = _score;
        colour(ButtonHighScore, _highScore, true);
        prefs().setInt(Common::HighScore, _highScore);
        prefs().commit();
    }
    // The top level repeats instead of rising, which keeps the level within the 17 slots of
    // listButton. Each clear there raises the multiplier, so a second one in the same run shows
    // x2, and the allowed time no longer grows.
    if (level == total) {
        showMultiplier(MultiplyScore, ++_scoreMultiply);
        if (_scoreMultiply > _highScoreMultiply) {
            _highScoreMultiply = _scoreMultiply;
            showMultiplier(MultiplyHighScore, _highScoreMultiply);
            prefs().setInt(Common::HighMultiply, _highScoreMultiply);
            prefs().commit();
        }
    } else if (dealtClassic_) {
        level = 5;
        classicScoreWinTracker = saturatingAdd(classicScoreWinTracker, 1);
        prefs().setInt(kWinsKey, classicScoreWinTracker);
        if (classicChimpWins) classicChimpWins->text = std::to_string(classicScoreWinTracker);
        updateAverage();
        _waitTime += 3;
    } else {
        ++level;
        // Clearing level 5 with 20 seconds allowed gives 26 for level 6. The extra time adds up
        // until Replay_Click sets it back.
        _waitTime += 6;
    }
    // The cleared board stays in view during the pause between levels, with taps blocked and the
    // bar stopped.
    start(nextLevel());
}

Task FifteenControler::nextLevel() {
    co_await seconds(static_cast<float>(time));
    for (NumberButton& button : listButton) show(button.node, false);
    Init();
}

void FifteenControler::Pause_Click() {
    // Refusing while the bar stands still keeps a pause out of the study and of the wait between
    // levels. Play_Click relies on this, as it turns the bar and the taps back on without checking
    // what went before.
    if (!_coolingDown) return;
    _isPause = true;
    _coolingDown = false;
    _isWaitNext = true;
    if (ImagePause) ImagePause->text = kit::icon::kPlayArrow;
    popIn(PanelGamePause);
}

void FifteenControler::Play_Click() {
    _isPause = false;
    _coolingDown = true;
    _isWaitNext = false;
    if (ImagePause) ImagePause->text = kit::icon::kPause;
    show(PanelGamePause, false);
}

// Undoes what a run builds up: level, multiplier, added time and the number due, which a lost
// level leaves partway. The stored bests are kept.
void FifteenControler::Replay_Click() {
    show(PanelGameOver, false);
    show(PanelGamePause, false);
    _score = 5;
    colour(ButtonScore, _score, true);
    _scoreMultiply = 0;
    showMultiplier(MultiplyScore, 0);
    for (NumberButton& button : listButton) show(button.node, false);
    level = 5;
    Common::currentValue = 1;
    if (TimerBar) TimerBar->fillAmount = 1;
    _isGameOver = false;
    _waitTime = kTimerSeconds;
    Init();
}

void FifteenControler::Sound_Click() {
    if (SoundManager17::SoundIsOn()) {
        SoundManager17::SetSoundOff();
    } else {
        SoundManager17::SetSoundOn();
    }
}

void FifteenControler::Toggle_Difficulty(bool Is17Easyon) {
    // True selects 1, the classic mode, whatever the name suggests.
    is17Easy = Is17Easyon ? 1 : 0;
    prefs().setInt(kModeKey, is17Easy);
    // The level in play goes on; only its colours follow the new mode, and the rules from the next step.
    repaint();
}

void FifteenControler::repaint() {
    for (NumberButton& button : listButton) {
        // Passing on the shown flag keeps hidden numbers hidden when the mode changes in the
        // middle of a level.
        if (button.node && button.node->active()) colour(button, button.value, button.shown);
    }
    colour(ButtonScore, ButtonScore.value, true);
    colour(ButtonHighScore, ButtonHighScore.value, true);
}

void FifteenControler::showHelperScreenBtn() {
    // Reading the help costs no time: a running bar waits behind the pause panel.
    Pause_Click();
    show(HelperScreenUI, true);
}

// Does not resume play: if opening the help paused a level, the pause panel is still up and
// Play_Click continues from there.
void FifteenControler::closeHelperScreenBTN() {
    show(HelperScreenUI, false);
    prefs().setInt(kFirstLaunchKey, 1);
}

}  // namespace qh::chimp
