/*
 * Keeps the tower game's screen in step with its events. The subscriptions are made in onEnable
 * and dropped in onDisable; in between, the handlers show or hide parts and read the figures
 * afresh from GameManagerTower and LevelManagerTowers, since the events bring none with them.
 * Missing parts are skipped, so a scene may leave handles unset. Two tasks work on a delay: one
 * closes a notice, the other gives the game-over panel its buttons back.
 */
#include "games/arcade/tallest_towers/ui_manager_tower.h"

#include <algorithm>
#include <cctype>

#include "games/arcade/tallest_towers/game_manager_tower.h"
#include "games/arcade/tallest_towers/level_manager_towers.h"
#include "platform/audio/audio.h"

namespace qh::towers {
namespace {

// These indices are places among the panel's children that carry a Text, counted from 0, so 2 is
// the third text. Adding, removing or reordering texts in the panel moves what they point at.
constexpr std::size_t kScoreText = 2;
constexpr std::size_t kBestText = 4;
constexpr std::size_t kNewBestText = 5;
constexpr float kNoticeSeconds = 3;
constexpr float kPanelHoldSeconds = 0.5f;

/// Switched off rather than greyed, so that they look the same while they wait.
void enableButtons(Node& node, bool enabled) {
    // Covers the node itself and then everything below it, so one call on the panel reaches
    // buttons nested in rows.
    if (auto* button = node.get<Button>()) button->setEnabled(enabled);
    for (Node* child : node.children()) enableButtons(*child, enabled);
}

std::string capitals(std::string text) {
    // The unsigned char parameter matters: toupper is undefined for a negative char. The text is
    // changed byte by byte, so this does not suit letters that take several bytes.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

void UIManagerTower::show(const Handle<Node>& node, bool shown) {
    if (node) node->setActive(shown);
}

void UIManagerTower::show(const Handle<Text>& text, bool shown) {
    if (text) text->node().setActive(shown);
}

void UIManagerTower::onEnable() {
    using Game = GameManagerTower;
    Game::onGameReadyEvent.subscribe(*this, &UIManagerTower::initialize);
    Game::onGameStartedEvent.subscribe(*this, &UIManagerTower::onGameStartedEvent);
    Game::onGamePausedEvent.subscribe(*this, [this] {
        show(pauseScreen, true);
        show(pauseButton, false);
    });
    Game::onGameResumedEvent.subscribe(*this, [this] {
        show(pauseScreen, false);
        show(pauseButton, true);
    });
    Game::onGameOverEvent.subscribe(*this, &UIManagerTower::onGameOverEvent);
    Game::onScoreEvent.subscribe(*this, &UIManagerTower::updateScoreUI);
    Game::onPerfectScoreEvent.subscribe(*this, &UIManagerTower::updateScoreUI);
    Game::onBestScoreEvent.subscribe(*this, [this] { showBestScoreText(true); });
    // These events change nothing on this screen; their empty handlers are dropped in onDisable
    // with the rest.
    for (auto* quiet : {&Game::onHomeEvent, &Game::onGameRunningEvent, &Game::onTapEvent}) {
        quiet->subscribe(*this, [] {});
    }
    LevelManagerTowers::onLevelUpEvent.subscribe(*this, [this] { notify("LEVEL COMPLETED"); });
    LevelManagerTowers::onChallengeUpEvent.subscribe(*this, [this] { notify("CHALLENGE COMPLETED"); });
}

void UIManagerTower::onDisable() {
    using Game = GameManagerTower;
    // Must name the same events as onEnable. One left out here would stay subscribed after the
    // component is disabled, and be subscribed again at the next enable.
    for (auto* event :
         {&Game::onHomeEvent, &Game::onGameReadyEvent, &Game::onGameStartedEvent, &Game::onGameRunningEvent,
          &Game::onGamePausedEvent, &Game::onGameResumedEvent, &Game::onGameOverEvent, &Game::onTapEvent,
          &Game::onScoreEvent, &Game::onPerfectScoreEvent, &Game::onBestScoreEvent,
          &LevelManagerTowers::onLevelUpEvent, &LevelManagerTowers::onChallengeUpEvent}) {
        event->unsubscribe(*this);
    }
}

void UIManagerTower::onStart() {
    // The same reset also answers onGameReadyEvent; the sound buttons are left out of it, as a new
    // game does not touch the volume.
    initialize();
    updateSoundUI();
}

// Must undo whatever the last game left behind, since it runs again before the next: the panel, a
// notice still open and the mark of a new best score.
void UIManagerTower::initialize() {
    show(counterText, false);
    show(pauseButton, false);
    show(pauseScreen, false);
    show(gameOverPanel, false);
    show(notificationText, false);
    show(infoText, true);
    show(challengeText, true);
    showBestScoreText(false);
    updateScoreUI();
    updateLevelUI();
    updateChallengeUI();
}

void UIManagerTower::onGameStartedEvent() {
    show(infoText, false);
    show(challengeText, false);
    updateScoreUI();
    // A pause button already showing means that a game is under way, so a repeated start event
    // leaves the button and the counter alone.
    if (pauseButton && !pauseButton->active()) {
        show(pauseButton, true);
        show(counterText, true);
    }
}

void UIManagerTower::onGameOverEvent() {
    // The best score is written to the panel only here, whereas the panel's score has been kept
    // current by updateScoreUI during the game.
    updateBestScoreUI();
    show(pauseButton, false);
    show(counterText, false);
    show(gameOverPanel, true);
    // A notice may still be within its three seconds; its task will later hide it a second time,
    // which changes nothing.
    show(notificationText, false);
    holding_ = start(HoldPanelButtons());
}

Task UIManagerTower::HoldPanelButtons() {
    if (!gameOverPanel) co_return;
    enableButtons(*gameOverPanel, false);
    co_await seconds(kPanelHoldSeconds);
    // The handle is tested again because the panel may have gone during the wait.
    if (gameOverPanel) enableButtons(*gameOverPanel, true);
}

Text* UIManagerTower::panelText(std::size_t index) const {
    // With neither handle set there is no panel, and callers get null, as they do for an index
    // past the last text.
    Node* panel = gameOverTexts ? gameOverTexts.get() : gameOverPanel.get();
    if (!panel) return nullptr;
    std::size_t seen = 0;
    for (Node* child : panel->children()) {
        // The null test comes first, so that children without a Text are not counted. For the
        // children image, A, B, C, index 2 returns C: seen is 0 at A, 1 at B and 2 at C. Hidden
        // texts count too, so switching the new-best text off does not shift the others.
        if (auto* text = child->get<Text>(); text && seen++ == index) return text;
    }
    return nullptr;
}

void UIManagerTower::updateScoreUI() {
    auto* game = GameManagerTower::Instance();
    // Serves plain and perfect scores alike, as it shows the total and not the gain. Without a
    // game manager the score reads 0.
    const std::string score = std::to_string(game ? game->totalScore : 0);
    if (counterText) counterText->text = score;
    if (Text* text = panelText(kScoreText)) text->text = score;
}

void UIManagerTower::updateBestScoreUI() {
    auto* game = GameManagerTower::Instance();
    if (Text* text = panelText(kBestText)) text->text = std::to_string(game ? game->bestScore : 0);
}

void UIManagerTower::updateLevelUI() {
    auto* levels = LevelManagerTowers::Instance();
    // The index starts at 0, so the first level reads "LEVEL 1".
    if (levelText && levels) levelText->text = "LEVEL " + std::to_string(levels->currentLevelIndex() + 1);
}

void UIManagerTower::updateChallengeUI() {
    auto* levels = LevelManagerTowers::Instance();
    if (challengeText && levels)
        challengeText->text = capitals(levels->getCurrentChallenge().getDisplayText());
}

void UIManagerTower::showBestScoreText(bool shown) {
    if (Text* text = panelText(kNewBestText)) text->node().setActive(shown);
}

void UIManagerTower::updateSoundUI() {
    const bool on = audio().listenerVolume > 0;
    // Each button is named for what a click does, so the "on" button shows while the sound is off.
    // A volume between 0 and 1 counts as on.
    show(soundOnButton, !on);
    show(soundOffButton, on);
}

void UIManagerTower::onClickSoundOnButton() {
    // Goes to full volume, not back to an earlier one: 0.4 switched off and on again becomes 1.
    audio().listenerVolume = 1;
    updateSoundUI();
}

void UIManagerTower::onClickSoundOffButton() {
    audio().listenerVolume = 0;
    updateSoundUI();
}

void UIManagerTower::notify(std::string text) {
    // Without a text to show, no closing task is started either.
    if (!notificationText) return;
    notificationText->text = std::move(text);
    show(notificationText, true);
    closing_ = start(CloseNotificationLayer());
}

Task UIManagerTower::CloseNotificationLayer() {
    co_await seconds(kNoticeSeconds);
    show(notificationText, false);
}

}  // namespace qh::towers
