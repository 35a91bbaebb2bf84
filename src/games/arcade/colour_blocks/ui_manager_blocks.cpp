/*
 * Shows and hides the nodes of the screens as the game's state changes, and passes button actions
 * on to the game manager and the sound service. The Show methods set just the nodes they name, so
 * a node left out keeps what an earlier call gave it. Scores, the no-more-moves notice and the
 * sound buttons are instead read afresh each frame in onUpdate. Empty handles and absent service
 * instances are skipped.
 */
#include "games/arcade/colour_blocks/ui_manager_blocks.h"

#include "core/scene_names.h"
#include "core/stored_keys.h"
#include "games/arcade/colour_blocks/game_manager_blocks.h"
#include "games/arcade/colour_blocks/services_blocks.h"
#include "platform/animation/tween.h"
#include "platform/input/input.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"

namespace qh::colour_blocks {
namespace {

void show(const Handle<Node>& node, bool shown) {
    if (node) node->setActive(shown);
}

// For a component the whole node is switched, so whatever else sits on that node goes with it.
template <class T>
void show(const Handle<T>& component, bool shown) {
    if (component) component->node().setActive(shown);
}

Tessellix::ScoreManagerBlocks* scoreService() {
    return Tessellix::ScoreManagerBlocks::Instance();
}

}  // namespace

void UIManagerBlocks::onEnable() {
    GameManagerBlocks::GameStateChanged.subscribe(*this, &UIManagerBlocks::onGameStateChanged);
    Tessellix::ScoreManagerBlocks::ScoreUpdated.subscribe(*this, &UIManagerBlocks::onScoreUpdated);
}

void UIManagerBlocks::onStart() {
    if (bestScore && scoreService()) bestScore->text = std::to_string(scoreService()->HighScore());
    // Reset has to come before ShowStartUI, which does not touch the game-over title, the new-best
    // mark, the pause button or the score.
    Reset();
    ShowStartUI();
    UpdateMusicButtons();
    // A restart may have started the game before this screen started.
    if (const auto* game = GameManagerBlocks::Instance();
        game && game->gameState() == GameStateBlocks::Playing)
        ShowGameUI();
}

void UIManagerBlocks::onUpdate() {
    if (const auto* points = scoreService()) {
        if (score) score->text = std::to_string(points->Score());
        if (finalScore) finalScore->text = std::to_string(points->Score());
        if (bestScore) bestScore->text = std::to_string(points->HighScore());
    }
    if (const auto* game = GameManagerBlocks::Instance()) show(NoMoreMovesBlockUI, game->NoMoreMovesGO);
    const int muted = prefs().getInt(key::kMuted);
    // With any other stored value both sound buttons stay as they are.
    if (muted == 0 || muted == 1) {
        show(soundOnBtn, muted == 0);
        show(soundOffBtn, muted == 1);
    }
    if (input().backPressed()) scenes().load(scene_name::kHome);
}

void UIManagerBlocks::onGameStateChanged(GameStateBlocks state, GameStateBlocks /*old*/) {
    if (state == GameStateBlocks::GameOver) {
        // A game that ends while paused closes the pause panel: what follows is the game-over card alone.
        show(pauseDialog, false);
        show(pauseBtn, false);
        // The card waits a moment after the game ends, while the pause button and panel go at
        // once.
        after(1, [this] { ShowGameOverUI(); });
    }
    if (state == GameStateBlocks::Playing) ShowGameUI();
}

void UIManagerBlocks::onScoreUpdated(int /*newScore*/) {
    if (!score) return;
    Node& figure = score->node();
    // Each new score starts the pulse again from 1.3 and eases back to 1, so quick scores in a row
    // do not add up to a larger figure.
    figure.scale = Vec2{1.3f};
    animate(figure).scaleTo(Vec2{1}, {0.3f, Ease::OutBack});
}

void UIManagerBlocks::showScore(bool shown) {
    show(score, shown);
    show(scoreTile, shown);
}

// Clears the screens down to the main canvas. restartBtn is not in this list; ShowStartUI hides it
// and ShowGameOverUI shows it.
void UIManagerBlocks::Reset() {
    show(backGround, false);
    show(mainCanvas, true);
    for (auto* each : {&header, &title, &gameOverTitle, &pauseBtn, &newBestScore, &playBtn, &menuButtons,
                       &pauseDialog, &settingsUI})
        show(*each, false);
    showScore(false);
}

void UIManagerBlocks::ShowStartUI() {
    show(settingsUI, false);
    show(backGround, true);
    show(header, true);
    show(title, true);
    show(playBtn, true);
    show(restartBtn, false);
    show(menuButtons, false);
    show(pauseDialog, false);
}

void UIManagerBlocks::ShowGameUI() {
    show(backGround, false);
    show(pauseBtn, true);
    show(header, true);
    show(title, false);
    showScore(true);
    show(playBtn, false);
    show(menuButtons, false);
    show(pauseDialog, false);
}

void UIManagerBlocks::ShowGameOverUI() {
    show(backGround, true);
    show(header, true);
    show(title, false);
    show(gameOverTitle, true);
    showScore(true);
    // Without a score service the mark stays hidden.
    show(newBestScore, scoreService() && scoreService()->HasNewHighScore());
    show(pauseBtn, false);
    show(playBtn, false);
    show(restartBtn, true);
    show(menuButtons, false);
    show(settingsUI, false);
}

// Starts a game unless one is being played; in that case it puts the start screen up and leaves
// the game's state alone.
void UIManagerBlocks::StartGame() {
    auto* game = GameManagerBlocks::Instance();
    if (!game) return;
    if (game->gameState() == GameStateBlocks::Playing) {
        ShowStartUI();
    } else {
        game->StartGame();
    }
}

void UIManagerBlocks::EndGame() {
    if (auto* game = GameManagerBlocks::Instance()) game->GameOver();
}

void UIManagerBlocks::RestartGame() {
    if (auto* game = GameManagerBlocks::Instance()) game->RestartGame(0.2f);
}

void UIManagerBlocks::BackToMainMenu() {
    if (auto* game = GameManagerBlocks::Instance()) game->PlayerController_PlayerDied();
    show(pauseDialog, false);
    show(pauseBtn, false);
}

void UIManagerBlocks::OpenPauseDialog() {
    auto* game = GameManagerBlocks::Instance();
    if (!game) return;
    game->PauseGame();
    // The panel follows the state the game reports after the request, so it stays closed if the
    // game did not go into Paused.
    show(pauseDialog, game->gameState() == GameStateBlocks::Paused);
}

// The panel is hidden here, not by a state change, so it closes even when there is no game
// manager.
void UIManagerBlocks::ClosePauseDialog() {
    show(pauseDialog, false);
    if (auto* game = GameManagerBlocks::Instance()) game->UnPauseGame();
}

void UIManagerBlocks::ToggleSound() {
    if (auto* sound = Tessellix::SoundManagerBlocks::Instance()) sound->ToggleMute();
}

void UIManagerBlocks::ToggleMusic() {
    if (auto* sound = Tessellix::SoundManagerBlocks::Instance()) sound->ToggleMusic();
    // Nothing polls the music setting, so the buttons must be refreshed here. ToggleSound needs no
    // such call because onUpdate reads the mute setting each frame.
    UpdateMusicButtons();
}

void UIManagerBlocks::ButtonClickSound() {
    Tessellix::UtilitiesBlocks::ButtonClickSound();
}

void UIManagerBlocks::UpdateMusicButtons() {
    const auto* sound = Tessellix::SoundManagerBlocks::Instance();
    // With no sound service the music counts as on, so musicOnBtn is the one shown.
    const bool off = sound && sound->IsMusicOff();
    show(musicOffBtn, off);
    show(musicOnBtn, !off);
}

void UIManagerBlocks::GoHome() {
    Reset();
    ShowStartUI();
}

}  // namespace qh::colour_blocks
