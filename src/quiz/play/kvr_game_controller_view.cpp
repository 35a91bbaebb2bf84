/*
 * Runs the live side of the quiz screen: the clock, the progress strip, the score and lives
 * figures, speech, sounds, pictures and keyboard focus. onUpdate drives it, counting down first,
 * then redrawing the figures, then reading input, and last testing for a win by score. Game state
 * such as timeLeft_, questionLimitCount_ and players_ is read afresh on each frame, and the
 * figures follow it. The read-aloud setting lives in the preferences, with currentState_ as its
 * copy for the button.
 */
#include <cmath>

#include "core/scene_names.h"
#include "core/stored_keys.h"
#include "kit/icons.h"
#include "platform/audio/speech.h"
#include "platform/base/log.h"
#include "platform/device/alerts.h"
#include "platform/device/links.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "platform/ui/ui_router.h"
#include "quiz/play/kvr_game_controller.h"
#include "quiz/play/quiz_motion.h"

namespace qh::quiz {
namespace {

constexpr float kTabWidth = 36;
/// Tabs narrow down to this before the strip has to scroll.
constexpr float kNarrowestTab = 24;
constexpr float kTabGap = 6;
/// How far the ring around the current tab stands out of it, on every side; the strip keeps that much
/// room at its edges, so that the ring is never cut.
constexpr float kRingOverhang = 3;

// Covers a share of the remaining distance: from 0 to 100 with factor 0.16 it gives 16, then about
// 29 on the next call. The cap at 1 lands a long frame on the target, where a larger factor would
// overshoot.
float toward(float value, float target, float factor) {
    return value + (target - value) * std::min(1.0f, factor);
}

bool muted() {
    return prefs().getInt(key::kMuted) == 1;
}

std::string hearts(float lives) {
    // Rounds up, so 2.3 lives show three hearts and a player with part of a life left does not see
    // "0". Zero and below give "0", and 7 gives one heart followed by the number.
    const int whole = std::max(0, static_cast<int>(std::ceil(lives)));
    if (whole > 5) return std::string(kit::icon::kFavorite) + " " + std::to_string(whole);
    std::string text;
    for (int i = 0; i < whole; ++i) text += kit::icon::kFavorite;
    return text.empty() ? "0" : text;
}

}  // namespace

void KVRGameController::speak(const std::string& text, bool isQuestion) {
    // The counter moves for unmuted questions of that scene alone: five are read, the sixth raises
    // it to 6, stops any speech and resets it to 0.
    if (isQuestion && scenes().activeName() == scene_name::kCategoryChallenge && !muted()) {
        // Every sixth question of the challenge is left unread, for a breath.
        if (++categoryTalkStopper_ > 5) {
            speech().stop();
            categoryTalkStopper_ = 0;
            return;
        }
    }
    if (muted() || prefs().getInt(key::kReadingOff) != 0) return;
    if (speech().initialised() && !text.empty()) speech().speak(text);
}

void KVRGameController::stopTalking() {
    if (speech().initialised() && speech().speaking()) speech().stop();
}

void KVRGameController::showTalkingState() {
    // currentState_ is set even when there is no button, because ToggleTalkingBTN decides by it
    // and not by the stored preference.
    currentState_ = prefs().getInt(key::kReadingOff) == 0 ? settings.talkingOn : settings.talkingOff;
    if (!views.talkingBTN) return;
    const bool on = currentState_ == settings.talkingOn;
    views.talkingBTN->text = on ? kit::icon::kRecordVoiceOver : kit::icon::kVoiceOverOff;
    views.talkingBTN->color = views.talkingBTN->color.withAlpha(on ? 1.0f : 0.5f);
}

void KVRGameController::ToggleTalkingBTN() {
    if (currentState_ != settings.talkingOn) {
        prefs().setInt(key::kReadingOff, 0);
        if (const Question* question = shownQuestion(); question && speech().initialised()) {
            speech().speak(showingExplanation_ ? question->followup : question->question);
        }
    } else {
        prefs().setInt(key::kReadingOff, 1);
        stopTalking();
    }
    showTalkingState();
}

void KVRGameController::SetSoureURL() {
    stopTalking();
    const Question* question = shownQuestion();
    if (!question || question->followupURL.empty()) {
        if (views.URLBtn) views.URLBtn->setActive(false);
        return;
    }
    if (views.URLBtn) views.URLBtn->setActive(true);
    Alert alert{"Are You Sure?",
                "To view this news article, we will pause your current game then launch your default web "
                "browser.  \n\nReturn to Quillharbor when you are ready.  \n\n Would you like to continue?"};
    // The lambda holds its own copy of the address, as the shown question may have changed by the
    // time Yes is pressed. sourceLinkOpened runs only if the link did open and a handler is set.
    alert.positive = {"Yes", guarded([this, link = question->followupURL] {
                          if (links().open(link) && sourceLinkOpened) sourceLinkOpened();
                      })};
    alert.neutral = {"No", {}};
    alerts().show(std::move(alert));
}

void KVRGameController::playEffect(const AudioClip& clip) {
    if (soundSource_ && clip) soundSource_->playOneShot(clip);
}

void KVRGameController::playClip(const std::string& name) {
    if (name.empty() || !soundSource_) return;
    if (const AudioClip clip = resources().clip("Sounds/" + name)) {
        soundSource_->playOneShot(clip);
        // Marks the source as busy for the length of the clip. onUpdate counts this down, and
        // PlayQuestionSound and PlayAnswerSound refuse to start another clip until it reaches
        // zero; playEffect neither sets nor checks it, so effects can overlap a clip.
        soundPlayTime_ = clip.length;
    }
}

void KVRGameController::PlayQuestionSound() {
    const Question* question = shownQuestion();
    if (!question || soundPlayTime_ > 0 || settings.soundSourceTag.empty()) return;
    playClip(askingQuestion_ ? question->sound : question->followupSound);
}

void KVRGameController::PlayAnswerSound(int slot) {
    const Question* question = shownQuestion();
    if (!question || soundPlayTime_ > 0 || slot < 0 || slot >= static_cast<int>(question->answers.size()))
        return;
    playClip(question->answers[static_cast<std::size_t>(slot)].sound);
}

void KVRGameController::showPicture(const std::string& name) {
    if (!views.questionImage) return;
    const Sprite sprite = name.empty() ? Sprite{} : resources().sprite("Images/" + name);
    views.questionImage->sprite = sprite;
    views.questionImage->node().setActive(static_cast<bool>(sprite));
    // Starts enlarged, 1.5 for a zoom of 0.5; onFixedUpdate eases it back to 1 while closeupLeft_
    // lasts.
    views.questionImage->node().scale =
        Vec2{sprite && settings.imageCloseupZoom > 0 ? 1 + settings.imageCloseupZoom : 1};
    if (views.questionButton) views.questionButton->interactable = static_cast<bool>(sprite);
}

void KVRGameController::ShowLargerImage() {
    if (!views.largerImageCanvas) return;
    views.largerImageCanvas->show();
    const Question* question = shownQuestion();
    Node* image = views.largerImageCanvas->node().find("Image");
    if (!image) image = views.largerImageCanvas->body().find("Image");
    if (question && image && !question->image.empty()) {
        image->setActive(true);
        image->get<Image>()->sprite = resources().sprite("Images/" + question->image);
    }
}

void KVRGameController::buildProgressTabs() {
    for (const auto& tab : tabs_) {
        if (tab) tab->destroyNow();
    }
    tabs_.clear();
    progressScroll_ = kRingOverhang;
    // Zeroed so that setProgressTabCount sees a change and builds the tabs even when the limit is
    // the same as before.
    tabCount_ = 0;
    if (views.progressText) views.progressText->text = "0/" + std::to_string(questionLimit_);
    setProgressTabCount(questionLimit_);
}

void KVRGameController::setProgressTabCount(int count) {
    // questionLimit_ must not be negative, as std::clamp needs its bounds in order. With a limit
    // of 10 and 10 tabs, a count of 7 drops tabs 10, 9 and 8; a later 9 makes 8 and 9 anew.
    count = std::clamp(count, 0, questionLimit_);
    if (count == tabCount_) return;
    tabCount_ = count;
    if (views.progressText) {
        views.progressText->text = std::to_string(questionLimitCount_) + "/" + std::to_string(tabCount_);
    }
    if (!views.progress || !views.makeTab) return;
    while (static_cast<int>(tabs_.size()) > count) {
        if (tabs_.back()) tabs_.back()->destroyNow();
        tabs_.pop_back();
    }
    for (int number = static_cast<int>(tabs_.size()) + 1; number <= count; ++number) {
        Node& tab = views.makeTab(*views.progress, number);
        tab.anchors = Anchors::pinned({0, 0.5f}, {kTabWidth, kTabWidth},
                                      {static_cast<float>(number - 1) * (kTabWidth + kTabGap), 0});
        tabs_.emplace_back(tab);
    }
}

void KVRGameController::paintTab(Color color) {
    // questionLimitCount_ counts from 1, so before the first question the index is -1 and nothing
    // is painted.
    const int index = questionLimitCount_ - 1;
    if (index < 0 || index >= static_cast<int>(tabs_.size()) || !tabs_[static_cast<std::size_t>(index)])
        return;
    Node& tab = *tabs_[static_cast<std::size_t>(index)];
    if (auto* surface = tab.get<Image>()) surface->color = color;
    if (Node* number = tab.find("Text"))
        number->get<Text>()->color = color == kit::kAmber ? kit::kInk : kWhite;
    motion::pulse(tab, true);
}

// The tab's colour is itself the record, so this holds only while paintTab is given exactly
// kit::kRed; a slightly different red would read as false.
bool KVRGameController::tabIsRed() const {
    const int index = questionLimitCount_ - 1;
    if (index < 0 || index >= static_cast<int>(tabs_.size()) || !tabs_[static_cast<std::size_t>(index)])
        return false;
    const auto* surface = tabs_[static_cast<std::size_t>(index)]->get<Image>();
    return surface && surface->color == kit::kRed;
}

void KVRGameController::scrollProgress(float deltaSeconds) {
    if (!views.progress || tabs_.empty()) return;
    const Node* viewport = views.progress->parent();
    const Vec2 strip = viewport ? viewport->size() : views.progress->size();
    const float width = strip.x - 2 * kRingOverhang;
    const float count = static_cast<float>(tabs_.size());
    // Kept at or above kNarrowestTab, because std::clamp on the next line needs ordered bounds.
    const float widest = std::max(kNarrowestTab, std::min(kTabWidth, strip.y - 2 * kRingOverhang));
    // n tabs have n - 1 gaps, so one gap is added to the width before dividing. For a strip of 320
    // by 40, width is 314 and widest 34: 5 tabs would get 58 and are held to 34, 20 tabs would get
    // 10 and are raised to 24.
    float tabWidth = std::clamp((width + kTabGap) / count - kTabGap, kNarrowestTab, widest);
    // A strip that scrolls shows whole tabs only: as many as fit, widened to fill it, and it moves by tabs.
    const float fitting = std::max(1.0f, std::floor((width + kTabGap) / (tabWidth + kTabGap)));
    const bool scrolls = fitting < count;
    // In that strip floor(320 / 30) = 10 of the 20 tabs fit, and sharing the width among those 10
    // widens them from 24 to 26, with a stride of 32.
    if (scrolls) tabWidth = std::min((width + kTabGap) / fitting - kTabGap, widest);
    const float stride = tabWidth + kTabGap;
    for (std::size_t index = 0; index < tabs_.size(); ++index) {
        if (tabs_[index])
            tabs_[index]->anchors =
                Anchors::pinned({0, 0.5f}, {tabWidth, tabWidth}, {static_cast<float>(index) * stride, 0});
    }
    const float total = count * stride - kTabGap;
    const float current = static_cast<float>(std::max(0, questionLimitCount_ - 1));
    // Puts the current tab near the middle, without running past either end. At question 12 of
    // those 20, current is 11 and first is round(11 - 4.5) = 7, so the target is -224 and, with
    // the overhang, -221.
    const float first =
        std::clamp(std::round(current - (fitting - 1) / 2), 0.0f, std::max(0.0f, count - fitting));
    float target = -first * stride;
    // When all tabs fit, the row is centred instead: 5 tabs of 34 take 194, which leaves 60 before
    // the first.
    if (!scrolls) target = std::max(0.0f, (width - total) / 2);
    target += kRingOverhang;
    progressScroll_ = toward(progressScroll_, target, 10 * deltaSeconds);
    views.progress->position.x = progressScroll_;
    if (views.progressRing) {
        const bool showing = questionLimitCount_ > 0 && questionLimitCount_ <= static_cast<int>(tabs_.size());
        views.progressRing->setActive(showing && !isGameOver_);
        views.progressRing->anchors = Anchors::pinned({0, 0.5f}, Vec2{tabWidth + 2 * kRingOverhang},
                                                      {current * stride - kRingOverhang, 0});
        // Tabs added since the last frame come after the ring, so it is moved back to the end of
        // the row.
        views.progressRing->setSiblingIndex(static_cast<int>(views.progress->children().size()) - 1);
    }
}

float KVRGameController::fullTime() const {
    return settings.globalTime > 0 ? settings.globalTime : static_cast<float>(whichTimer_);
}

void KVRGameController::onUpdate() {
    const float delta = appClock().deltaTime();
    if (!isGameOver_) {
        // An alert takes all input, so the clock of a question does not run against the player meanwhile.
        if (timerRunning_ && timeLeft_ > 0 && !alerts().showing()) timeLeft_ -= delta;
        if (timerRunning_ && timeLeft_ <= 0) {
            // Cleared before the call, so timeUp runs once for a clock that ran out, and not on
            // each later frame.
            timerRunning_ = false;
            timeUp();
        }
    }
    soundPlayTime_ -= delta;
    updateIndicators(delta);
    followInput();

    // scoreVictoryDone_ latches, since the score stays above the mark and Victory would otherwise
    // start again on each frame. The test follows updateIndicators, which has just let the score
    // climb.
    if (!players_.empty() && settings.scoreToVictory > 0 && !scoreVictoryDone_ &&
        players_[static_cast<std::size_t>(currentPlayer_)].score >= settings.scoreToVictory) {
        scoreVictoryDone_ = true;
        Victory(0);
    }
}

void KVRGameController::updateIndicators(float delta) {
    if (views.timerBar) {
        float& fill = views.timerBar->fillAmount;
        if (timerRunning_ || settings.globalTime > 0) {
            fill = std::clamp(timeLeft_ / fullTime(), 0.0f, 1.0f);
        } else {
            fill = toward(fill, 1, 10 * delta);
        }
        views.timerBar->color = timerRunning_ && timeLeft_ <= 5 ? kit::kRed : kit::kTeal;
    }
    if (views.timerText) {
        views.timerText->text = timerRunning_ || settings.globalTime > 0
                                    ? std::to_string(static_cast<int>(std::lround(std::max(0.0f, timeLeft_))))
                                    : "";
    }
    scrollProgress(delta);
    if (views.bonusText && (askingQuestion_ || questionShown_)) {
        views.bonusText->text = scoreText(round_.bonus());
    }
    if (views.playersPanel && views.bonus && !players_.empty()) {
        // The panel slides to bring the player whose turn it is under the bonus.
        const float target = static_cast<float>(currentPlayer_) * -200 - 100;
        // Each further player lies 200 to the left: -100 for player 0, -300 for player 1. Within
        // half a unit the easing stops.
        Vec2& at = views.playersPanel->position;
        if (std::abs(at.x - target) > 0.5f) at.x = toward(at.x, target, 10 * delta);
    }
    for (std::size_t i = 0; i < players_.size() && i < views.players.size(); ++i) {
        Player& player = players_[i];
        const auto& view = views.players[i];
        player.climb(delta);
        if (view.scoreText) view.scoreText->text = scoreText(player.score);
        if (view.livesText) {
            view.livesText->text = hearts(player.lives);
        } else if (view.livesBar) {
            Vec2& size = view.livesBar->anchors.offsets.max;
            size.x = toward(size.x, std::max(0.0f, player.lives) * settings.livesBarWidth, 8 * delta);
        }
    }
}

void KVRGameController::onFixedUpdate() {
    if (closeupLeft_ <= 0 || !views.questionImage) return;
    closeupLeft_ -= Clock::kFixedStep;
    Node& image = views.questionImage->node();
    // Easing alone would only come near 1, so the last step sets it outright.
    image.scale = closeupLeft_ <= 0 ? Vec2{1} : Vec2{toward(image.scale.x, 1, 10 * Clock::kFixedStep)};
}

void KVRGameController::selectFirstAnswer() {
    for (const auto& answer : views.answers) {
        if (answer.button && answer.button->node().active() && answer.button->interactable) {
            ui().setFocus(answer.button.get());
            return;
        }
    }
}

void KVRGameController::followInput() {
    if (input().backPressed()) {
        Alert alert{"Sorry, you are not allowed to go back during a quiz.", ""};
        alert.positive = {};
        alert.neutral = {"Ok", {}};
        alerts().show(std::move(alert));
    }
    if (isGameOver_) return;
    for (const Key key : {Key::Left, Key::Right, Key::Up, Key::Down}) {
        if (!input().keyPressed(key)) continue;
        keyboardControls_ = true;
        // Focus is given only when nothing holds it; otherwise each arrow press would jump back to
        // the first answer.
        if (askingQuestion_ && !ui().focus()) selectFirstAnswer();
    }
    if (input().pointerPressed() || input().pointer() != lastPointer_) keyboardControls_ = false;
    lastPointer_ = input().pointer();
}

}  // namespace qh::quiz
