/*
 * Switches the pattern game between its start, play and game-over screens by turning nodes on and
 * off. State events drive the switch: Playing brings up the play screen, and GameOver starts a
 * task that waits, hides the board and counts the score up. Scores, the tile count and the sound
 * buttons are polled in onUpdate() instead, so they need no event to stay current. StartGame(),
 * EndGame() and RestartGame() only pass the request to the game manager and hide the help button;
 * the screens themselves change when a state event arrives.
 */
#include "games/memory/patterns/ui_manager.h"

#include <cmath>
#include <numbers>

#include "games/memory/patterns/check_hit.h"
#include "games/memory/patterns/screenshot_sharer.h"
#include "games/memory/patterns/share_ui_controller.h"
#include "games/memory/services/tolvo.h"
#include "platform/animation/tween.h"
#include "platform/base/log.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"

namespace qh::patterns {
namespace {

constexpr float kGameOverDelay = 1;
constexpr float kCountUpSeconds = 1;

// A handle that was not filled in is skipped, so a scene may leave out parts of the interface.
void show(const Handle<Node>& node, bool visible) {
    if (node) node->setActive(visible);
}

// Turns off the whole node that carries the component. A Handle of Node still takes the overload
// above, since a plain function wins over a template on an equal match.
template <class T>
void show(const Handle<T>& component, bool visible) {
    if (component) component->node().setActive(visible);
}

/// A figure shown in a tile comes and goes with its tile.
void showTile(const Handle<Text>& figure, bool visible) {
    // A figure without a parent node is left as it is.
    if (figure && figure->node().parent()) figure->node().parent()->setActive(visible);
}

/// A quick swell and settle, for a figure that has just changed.
void bump(Node& node, float swell) {
    // The scale is set outright, not multiplied, and the tween aims at 1, so quick repeats do not
    // make the figure grow from one bump to the next.
    node.scale = Vec2{swell};
    animate(node).scaleTo(Vec2{1}, {0.25f, Ease::OutBack});
}

// Null until a score service has claimed its place, so callers test the result.
Tolvo::ScoreManager* scores() {
    return Tolvo::ScoreManager::Instance();
}

}  // namespace

void UIManager::onCreate() {
    if (scoreCircleImage) scoreCircleImage->fillAmount = 0;
    if (scoreCircleImageMaxValue) scoreCircleImageMaxValue->fillAmount = 1;
    // The order matters: reset() hides nearly everything, and showStartScreen() then brings back
    // the header, title and menu. The other way round, the start screen would be blanked. It also
    // hides the share button that reset() has just shown.
    reset();
    showStartScreen();
}

void UIManager::onEnable() {
    GameManager::GameStateChanged.subscribe(*this, &UIManager::gameStateChanged);
    Tolvo::ScoreManager::ScoreUpdated.subscribe(*this, &UIManager::scoreUpdated);
}

void UIManager::onDisable() {
    // The events are static and do not belong to this component, so a disabled manager has to
    // leave them or it would go on reacting to state and score changes.
    GameManager::GameStateChanged.unsubscribe(*this);
    Tolvo::ScoreManager::ScoreUpdated.unsubscribe(*this);
}

void UIManager::reset() {
    for (const auto& node : {scoreCirlces, header, title, tapToStart, menuButtons, reStartBtn, endGameBtn,
                             settingsUI, shareUI, bestText})
        show(node, false);
    show(scoreCircleImage, false);
    show(scoreBestCircleImage, false);
    show(bestScoreText, false);
    showTile(score, false);
    show(scoreTextWhenGameOver, false);
    showTile(countText, false);
    show(gameOverText, false);
    show(leaderboardBtn, true);
    show(achievementBtn, true);
    show(shareBtn, true);
}

void UIManager::showStartScreen() {
    for (const auto& node : {settingsUI, gamePlay, mouseCheck, shareBtn, reStartBtn}) show(node, false);
    show(scoreTextWhenGameOver, false);
    for (const auto& node : {header, HelpButton, title, tapToStart, menuButtons}) show(node, true);
}

void UIManager::showPlayScreen() {
    for (const auto& node : {header, gamePlay, mouseCheck, menuButtons}) show(node, true);
    showTile(score, true);
    const GameManager* manager = GameManager::Instance();
    // Without a manager the count is shown. With the setting off nothing is hidden here: the tile
    // simply stays hidden, as reset() or the last game-over screen left it.
    if (!manager || manager->settings.showRemainedTilesCount) showTile(countText, true);
    for (const auto& node : {title, HelpButton, tapToStart, reStartBtn}) show(node, false);
    show(endGameBtn, true);
    show(scoreTextWhenGameOver, false);
}

void UIManager::onUpdate() {
    if (const auto* service = scores()) {
        // The texts are rewritten from the service on each update, so a reset score shows up
        // without a ScoreUpdated event.
        if (score) score->text = std::to_string(service->Score());
        if (bestScore) bestScore->text = std::to_string(service->HighScore());
        if (bestScoreText) bestScoreText->text = std::to_string(service->HighScore());
    }
    // What is left to hit: with numberOfHit at 8 and count at 3 the tile reads 5.
    if (countText && checkHit) countText->text = std::to_string(checkHit->numberOfHit - checkHit->count);
    if (const auto* sound = Tolvo::SoundManager::Instance()) {
        // Both buttons of a pair read the same flag with opposite signs, so one of the two is
        // visible at a time. A mute changed elsewhere is picked up here as well.
        show(soundOnBtn, !sound->IsMuted());
        show(soundOffBtn, sound->IsMuted());
        show(musicOnBtn, !sound->IsMusicOff());
        show(musicOffBtn, sound->IsMusicOff());
    }
}

// States other than Playing and GameOver leave the screen alone.
void UIManager::gameStateChanged(GameState state, GameState /*old*/) {
    if (state == GameState::Playing) showPlayScreen();
    if (state == GameState::GameOver) {
        // The give-up button goes at once, while the rest of the play screen stays up for the
        // delay at the start of the task.
        show(endGameBtn, false);
        start(showGameOverScreen());
    }
}

// The new value is ignored because onUpdate() writes the text; the event only triggers the swell.
void UIManager::scoreUpdated(int /*newScore*/) {
    if (score) bump(score->node(), 1.3f);
}

Task UIManager::showGameOverScreen() {
    // Leaves the finished board in view for kGameOverDelay seconds before the nodes are switched.
    co_await seconds(kGameOverDelay);
    const auto* sharer = ScreenshotSharer::Instance();
    if (sharer && !sharer->disableSharing && shareUIController) {
        shareUIController->ImgTex = sharer->CapturedScreenshot();
        show(shareUI, true);
    }
    for (const auto& node : {header, gamePlay, mouseCheck, title, tapToStart, settingsUI, shareUI})
        show(node, false);
    showTile(score, false);
    showTile(countText, false);
    show(scoreTextWhenGameOver, true);
    show(scoreCirlces, true);
    show(scoreCircleImage, true);
    show(scoreCircleImageMaxValue, true);
    show(scoreBestCircleImage, true);

    // Points and best are read once, after the delay, so the whole count-up runs towards fixed
    // targets. A missing service counts as zero.
    const int points = scores() ? scores()->Score() : 0;
    const int best = scores() ? scores()->HighScore() : 0;
    const float maxScore =
        GameManager::Instance() ? static_cast<float>(GameManager::Instance()->settings.maxScore) : 100;
    // The share of the circle to fill: 30 points out of a maxScore of 120 give 0.25, and a best of
    // 60 gives 0.5. Scores above maxScore are clamped to a full circle where the fill is set.
    const float a = static_cast<float>(points) / maxScore;
    if (scoreBestCircleImage) scoreBestCircleImage->fillAmount = clamp01(static_cast<float>(best) / maxScore);
    for (float p = 0; p < kCountUpSeconds;) {
        p += appClock().deltaTime();
        // The sine makes the count start fast and settle gently: halfway through, t is about
        // 0.707, so 30 points read 21. Time is added before drawing and capped at 1, so the last
        // pass lands on the full score even when a frame overshoots.
        const float t = std::sin(std::min(p / kCountUpSeconds, 1.0f) * std::numbers::pi_v<float> / 2);
        if (scoreCircleImage) scoreCircleImage->fillAmount = clamp01(a * t);
        // Rounds to the nearest whole number; a bare cast would cut 21.9 down to 21.
        if (scoreTextWhenGameOver)
            scoreTextWhenGameOver->text = std::to_string(static_cast<int>(std::nearbyint(t * points)));
        co_await nextFrame();
    }

    const bool newBest = scores() && scores()->HasNewHighScore();
    if (gameOverText) {
        gameOverText->text = newBest ? "NEW BEST!" : "GAME OVER";
        gameOverText->color = newBest ? Color{0.992f, 0.745f, 0, 1} : kWhite;
        show(gameOverText, true);
        bump(gameOverText->node(), 1.4f);
    }
    if (newBest) {
        if (auto* sound = Tolvo::SoundManager::Instance()) sound->PlaySound(sound->newBest, true, 1);
    }
    // The restart button was hidden when play began and returns only now, after the count-up has
    // finished.
    for (const auto& node : {bestText, reStartBtn, menuButtons, shareBtn}) show(node, true);
    show(bestScoreText, true);
}

void UIManager::StartGame() {
    if (auto* manager = GameManager::Instance()) manager->StartGame();
    show(HelpButton, false);
}

void UIManager::EndGame() {
    if (auto* manager = GameManager::Instance()) manager->GameOver();
    show(HelpButton, false);
}

void UIManager::RestartGame() {
    if (auto* manager = GameManager::Instance()) manager->RestartGame(0.2f);
    show(HelpButton, false);
}

void UIManager::ToggleSound() {
    if (auto* sound = Tolvo::SoundManager::Instance()) sound->ToggleMute();
}

// The footer pair is not polled by onUpdate(), so the handler swaps the two buttons itself. The
// mute is toggled, not set to a given state.
void UIManager::SoundButtonONFooterMenu() {
    ToggleSound();
    show(PatternSoundOffButton, true);
    show(PatternSoundOnButton, false);
}

void UIManager::SoundButtonOFFFooterMenu() {
    ToggleSound();
    show(PatternSoundOffButton, false);
    show(PatternSoundOnButton, true);
}

void UIManager::ToggleMusic() {
    if (auto* sound = Tolvo::SoundManager::Instance()) sound->ToggleMusic();
}

void UIManager::ShowSettingsUI() {
    show(settingsUI, true);
}

void UIManager::HideSettingsUI() {
    show(settingsUI, false);
}

void UIManager::ShowShareUI() {
    isShowShareUI_ = !isShowShareUI_;
    show(shareUI, isShowShareUI_);
}

void UIManager::HideShareUI() {
    show(shareUI, false);
}

void UIManager::ShowLeaderboardUI() {
    log::info("Leaderboards are not available in this build.");
}

void UIManager::ShowAchievementsUI() {
    log::info("Achievements are not available in this build.");
}

void UIManager::ShowCharacterSelectionScene() {
    scenes().load("CharacterSelection");
}

void UIManager::RateApp() {
    Tolvo::UtilitiesP42::RateApp();
}

void UIManager::OpenTwitterPage() {
    Tolvo::UtilitiesP42::OpenTwitterPage();
}

void UIManager::OpenFacebookPage() {
    Tolvo::UtilitiesP42::OpenFacebookPage();
}

void UIManager::ButtonClickSound() {
    Tolvo::UtilitiesP42::ButtonClickSound();
}

}  // namespace qh::patterns
