/*
 * Runs the state of one game: a start that resets the score, state changes announced to listeners,
 * a failed level that ends the game, and a restart that carries over a scene reload.
 */
#include "games/memory/patterns/game_manager.h"

#include "core/scene_names.h"
#include "games/memory/patterns/check_hit.h"
#include "games/memory/services/tolvo.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_manager.h"

namespace qh::patterns {

void GameManager::onCreate() {
    if (GameManager* older = instance_.get(); older && older != this) older->node().destroyNow();
    instance_ = this;
}

void GameManager::onEnable() {
    CheckHit::LevelFailed.subscribe(*this, [this] { GameOver(); });
}

void GameManager::onDisable() {
    CheckHit::LevelFailed.unsubscribe(*this);
}

void GameManager::onStart() {
    appClock().frameRate = settings.targetFrameRate;
    if (auto* score = Tolvo::ScoreManager::Instance()) score->Reset();
    setGameState(GameState::Prepare);
    // isRestart is static, so it outlives the reload in RestartGame. Clearing it here lets a later
    // ordinary load stay in Prepare.
    if (std::exchange(isRestart, false)) setGameState(GameState::Playing);
}

void GameManager::onUpdate() {
    if (input().backPressed()) scenes().load(scene_name::kHome);
}

void GameManager::setGameState(GameState state) {
    if (state == _gameState) return;
    // The new state is stored before the event, so a listener that asks gameState() already gets
    // it.
    const GameState old = std::exchange(_gameState, state);
    GameStateChanged.raise(state, old);
}

void GameManager::RestartGame(float delay) {
    after(delay, [] {
        isRestart = true;
        scenes().reload();
    });
}

}  // namespace qh::patterns
