/*
 * Judges taps on the tiles and ends the level or the game. An enabled tile belongs to the pattern:
 * press adds it to count, and once the target is reached onUpdate schedules ResetLevel. A disabled
 * tile sets isFail, shakes the grid and leads through wrongTap to Die. LevelCompleted and
 * LevelFailed tell listeners which way it went.
 */
#include "games/memory/patterns/check_hit.h"

#include <cmath>

#include "games/memory/patterns/change_pic.h"
#include "games/memory/patterns/game_manager.h"
#include "games/memory/patterns/pick_random.h"
#include "games/memory/patterns/rules/level_plan.h"
#include "games/memory/services/tolvo.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"

namespace qh::patterns {
namespace {

constexpr float kRevealAfter = 0.1f;
constexpr float kDieAfter = 0.8f;
constexpr float kShakeSeconds = 0.4f;
constexpr float kShakeReach = 14;

GameManager::Settings settingsNow() {
    return GameManager::Instance() ? GameManager::Instance()->settings : GameManager::Settings{};
}

// Taking a pointer to member means the sound is read from the service only once it is known to
// exist.
void play(Tolvo::SoundManager::Sound Tolvo::SoundManager::*sound) {
    if (auto* service = Tolvo::SoundManager::Instance()) service->PlaySound(service->*sound, true, 1);
}

}  // namespace

void CheckHit::onUpdate() {
    numberOfHit = tilesToFind(numberOfWinning);
    if (count < numberOfHit) return;
    // Back to 0 so that this branch runs once for the level and not on each frame of the wait
    // before ResetLevel.
    count = 0;
    ++numberOfWinning;
    // With count at 0 again, this is what keeps taps out during that wait.
    pickRandom->canClick = false;
    after(settingsNow().resetLevel, [this] { ResetLevel(); });
    if (settingsNow().showRemainedTilesCount && showRemainedTiles) showRemainedTiles(false);
}

void CheckHit::press(ChangePic& tile) {
    if (count >= numberOfHit || isFail || !pickRandom || !pickRandom->canClick) return;
    // A game ended from its button takes no more taps while its last screen comes.
    if (const GameManager* manager = GameManager::Instance();
        manager && manager->gameState() != GameState::Playing)
        return;
    if (tile.enabled()) {
        // A second tap on a found tile is neither counted nor a mistake.
        if (tile.isHit) return;
        DeactiveParticle();
        tile.isHit = true;
        ++count;
        tile.openedLook();
        if (checkParticle) {
            const Node::Placement placed = tile.node().placeIn(tile.node().parent()->rect());
            // The centre is in the tile's own space, and toParent carries it into the parent's.
            checkParticle->node().position = placed.toParent * placed.rect.center();
            checkParticle->node().setActive(true);
            // Above the tiles, which a growing grid adds after it.
            checkParticle->node().setSiblingIndex(static_cast<int>(gameTiles->children().size()) - 1);
            checkParticle->burst(14);
        }
        tile.start(correctTap(&tile));
        return;
    }
    // Set before anything waits, so taps during the shake and the reveal are dropped and no second
    // shake starts from a shifted position.
    isFail = true;
    start(shake());
    tile.start(wrongTap(&tile));
}

Task CheckHit::correctTap(ChangePic* tile) {
    co_await tile->pop();
    play(&Tolvo::SoundManager::correct);
    // The score comes after the pop, about 0.2 seconds later than the hit itself, which press has
    // already counted.
    if (auto* score = Tolvo::ScoreManager::Instance()) score->AddScore(1);
}

Task CheckHit::wrongTap(ChangePic* tile) {
    co_await tile->pop();
    play(&Tolvo::SoundManager::wrong);
    tile->tint(settingsNow().wrongSelectionColor);
    after(kRevealAfter, [this] {
        for (ChangePic* each : pickRandom->pics()) {
            if (!each->enabled()) continue;
            each->start(each->pop());
            each->openedLook();
            each->isHit = true;
        }
        // Die comes about 1.1 seconds after the wrong tap: 0.2 for the pop, 0.1 before the reveal
        // and 0.8 after it.
        after(kDieAfter, [this] { Die(); });
    });
}

Task CheckHit::shake() {
    if (!gameTiles) co_return;
    const Vec2 rest = gameTiles->position;
    for (float elapsed = 0; elapsed < kShakeSeconds; elapsed += appClock().deltaTime()) {
        // The swing dies away evenly: at 0.2 seconds fade is 0.5, so the grid moves at most 7 to
        // either side.
        const float fade = 1 - elapsed / kShakeSeconds;
        gameTiles->position = rest + Vec2{std::sin(elapsed * 60) * kShakeReach * fade, 0};
        co_await nextFrame();
    }
    // The last frame can leave a small offset, so the grid is put back exactly.
    gameTiles->position = rest;
}

void CheckHit::DeactiveParticle() {
    if (checkParticle) checkParticle->clear();
}

void CheckHit::ResetLevel() {
    pickRandom->ResetBack();
    LevelCompleted.raise();
    play(&Tolvo::SoundManager::levelComplete);
}

void CheckHit::Die() {
    // Listeners of LevelFailed find this node already inactive.
    node().setActive(false);
    LevelFailed.raise();
}

}  // namespace qh::patterns
