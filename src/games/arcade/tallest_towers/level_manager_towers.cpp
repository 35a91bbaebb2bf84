#include "games/arcade/tallest_towers/level_manager_towers.h"

#include "games/arcade/tallest_towers/game_manager_tower.h"
#include "platform/scene/clock.h"

namespace qh::towers {

void LevelManagerTowers::onEnable() {
    if (started_) subscribe();
}

// The screen hears each event of the game before the level manager does, so that a challenge completed
// by a game over is announced over the game-over panel rather than hidden with the notices of the game.
// The screen subscribes when it is enabled, and the manager not before it starts.
void LevelManagerTowers::onStart() {
    started_ = true;
    subscribe();
}

void LevelManagerTowers::subscribe() {
    using Game = GameManagerTower;
    Game::onGameReadyEvent.subscribe(*this, [this] { progress.initialize(); });
    Game::onGameStartedEvent.subscribe(*this, [this] { progress.gameStarted(); });
    Game::onGameOverEvent.subscribe(*this, [this] { announce(progress.gameOver()); });
    Game::onScoreEvent.subscribe(*this, [this] { announce(progress.blockPlaced()); });
    Game::onPerfectScoreEvent.subscribe(*this, [this] { announce(progress.perfectBlockPlaced()); });
}

void LevelManagerTowers::onDisable() {
    using Game = GameManagerTower;
    for (auto* event : {&Game::onGameReadyEvent, &Game::onGameStartedEvent, &Game::onGameOverEvent,
                        &Game::onScoreEvent, &Game::onPerfectScoreEvent}) {
        event->unsubscribe(*this);
    }
}

void LevelManagerTowers::announce(TowerProgress::Announcements told) {
    if (told.challengeUp) onChallengeUpEvent.raise();
    if (told.levelUp) onLevelUpEvent.raise();
}

void CameraManagerTower::onUpdate() {
    Vec2& position = node().position;
    if (shouldResetPosition) {
        const float step = appClock().deltaTime() * downSpeed;
        if (position.y - step > start_.y) {
            position.y -= step;
        } else {
            shouldResetPosition = false;
            position = start_;
        }
        return;
    }
    auto* game = GameManagerTower::Instance();
    if (!game || !game->activeBlock) return;
    const float step = appClock().deltaTime() * speed;
    if (position.y + step <= game->activeBlock->position.y - movementYOffset) position.y += step;
}

}  // namespace qh::towers
