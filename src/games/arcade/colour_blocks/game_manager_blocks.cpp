/*
 * Moves a round through its states and carries out what each change demands: a fresh grid on
 * entering Playing, unless from Paused, and a wiped board on entering Prepare. A restart reloads
 * the scene, and onStart of the new manager goes straight on to play. Presses and releases are
 * latched here for the fixed steps, in which CheckTouchState uses them.
 */
#include "games/arcade/colour_blocks/game_manager_blocks.h"

#include "games/arcade/colour_blocks/pentomino_bar.h"
#include "games/arcade/colour_blocks/player_controller_blocks.h"
#include "games/arcade/colour_blocks/services_blocks.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_manager.h"

namespace qh::colour_blocks {

void GameManagerBlocks::onCreate() {
    if (instance_ && instance_.get() != this) instance_->node().destroyNow();
    instance_ = this;
}

void GameManagerBlocks::onDestroy() {
    // An earlier manager torn down after a later one took over must leave the later one's handle
    // alone.
    if (instance_.get() == this) instance_ = {};
}

void GameManagerBlocks::onEnable() {
    // Subscribed before any piece exists, so that the count of units is known before the first reports.
    PentominoHolder::pentominoSnapToGrid.subscribe(*this, &GameManagerBlocks::OnPentominoHolderSnapToGrid);
    GridUnitBlocks::aPentominoHasSetInPlace.subscribe(*this, &GameManagerBlocks::OnAPentominoHasSetInPlace);
    pentominoBar::BarHasBeenRefilled.subscribe(*this, &GameManagerBlocks::OnBarHasBeenRefilled);
    PlayerControllerBlocks::PlayerDied.subscribe(*this, &GameManagerBlocks::PlayerController_PlayerDied);
}

void GameManagerBlocks::onStart() {
    appClock().frameRate = settings.targetFrameRate;
    if (auto* score = Tessellix::ScoreManagerBlocks::Instance()) score->Reset();
    // The state starts out as Prepare, so on a new manager this returns early, with no event and
    // no clearing.
    PrepareGame();
    if (isRestart) {
        isRestart = false;
        StartGame();
    }
}

void GameManagerBlocks::setGameState(GameStateBlocks state) {
    if (state == _gameState) return;
    const GameStateBlocks old = _gameState;
    _gameState = state;
    // The state is stored before the event, so handlers read the new one from gameState(). The
    // grid is built after it, so a handler of Playing can't count on the new cells yet.
    GameStateChanged.raise(state, old);
    if (state == GameStateBlocks::Playing) {
        // Resuming from Paused keeps the board with its pieces; entering from another state starts
        // with empty cells.
        if (old != GameStateBlocks::Paused) GenerateGrid();
        if (polyominoHolder) polyominoHolder->setActive(true);
    } else if (polyominoHolder) {
        polyominoHolder->setActive(false);
    }
    if (state == GameStateBlocks::Prepare) ClearAll();
}

void GameManagerBlocks::StartGame() {
    setGameState(GameStateBlocks::Playing);
    auto* sound = Tessellix::SoundManagerBlocks::Instance();
    if (sound && sound->background.clip) sound->PlayMusic(sound->background, true);
}

void GameManagerBlocks::RestartGame(float delay) {
    // The flag is static, so it outlives this manager when the scene reloads.
    isRestart = true;
    start(RestartAfter(delay));
}

Task GameManagerBlocks::RestartAfter(float delay) {
    co_await seconds(delay);
    scenes().reload();
}

void GameManagerBlocks::ClearAll() {
    for (const auto& cell : gridUnitList) {
        if (cell) cell->node().destroyNow();
    }
    gridUnitList.clear();
    // The pieces wait under the holder, shown or not; set units stand on their own.
    if (polyominoHolder) polyominoHolder->destroyChildrenNow();
    for (auto* piece : scenes().active().findAllWithTag(PentominoHolder::kTag)) piece->destroyNow();
    for (auto* unit : scenes().active().findAllWithTag(PentominoUnit::kTag)) unit->destroyNow();
}

void GameManagerBlocks::HidePlayer() {
    if (playerController) playerController->node().setActive(false);
}

void GameManagerBlocks::ShowPlayer() {
    if (playerController) playerController->node().setActive(true);
}

void GameManagerBlocks::onFixedUpdate() {
    // One frame may run several fixed steps. Just the first takes the press from the input,
    // otherwise a single press would count once per step.
    const bool firstOfFrame = sampledFrame_ != appClock().frame();
    stepPressed_ = pendingPress_ || (firstOfFrame && input().pointerPressed());
    stepReleased_ = pendingRelease_ || (firstOfFrame && input().pointerReleased());
    pendingPress_ = false;
    pendingRelease_ = false;
    sampledFrame_ = appClock().frame();
    // The latches above are emptied in every state, so a press made while paused isn't replayed on
    // resume.
    if (_gameState == GameStateBlocks::Playing) CheckTouchState();
}

void GameManagerBlocks::onUpdate() {
    // Fixed steps run before updates: a frame that had none keeps its press and release for the next.
    if (sampledFrame_ != appClock().frame()) {
        // Or-ed, so that a press in frame 7 survives a frame 8 that also has no step, and reaches
        // the step of frame 9.
        pendingPress_ = pendingPress_ || input().pointerPressed();
        pendingRelease_ = pendingRelease_ || input().pointerReleased();
    }
}

}  // namespace qh::colour_blocks
