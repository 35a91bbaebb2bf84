/*
 * Chooses the targets of each level and moves the grid between levels. The first pattern comes a
 * short delay after onStart; later ones follow the LevelCompleted event, whose slide ends in
 * RandomAppear. A timer then sets canClick, once the pattern has had its time.
 */
#include "games/memory/patterns/pick_random.h"

#include <algorithm>

#include "games/memory/patterns/change_pic.h"
#include "games/memory/patterns/check_hit.h"
#include "games/memory/patterns/game_manager.h"
#include "games/memory/patterns/rules/level_plan.h"
#include "games/memory/patterns/set_up.h"
#include "platform/base/random.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"

namespace qh::patterns {
namespace {

GameManager::Settings timings() {
    return GameManager::Instance() ? GameManager::Instance()->settings : GameManager::Settings{};
}

}  // namespace

std::vector<ChangePic*> PickRandom::pics() const {
    std::vector<ChangePic*> tiles;
    if (!groupObject) return tiles;
    for (Node* child : groupObject->children()) {
        if (child->tag != "FocusGameObject") continue;
        if (auto* tile = child->get<ChangePic>()) tiles.push_back(tile);
    }
    return tiles;
}

void PickRandom::onEnable() {
    CheckHit::LevelCompleted.subscribe(*this, &PickRandom::OnLevelCompleted);
}

void PickRandom::onDisable() {
    CheckHit::LevelCompleted.unsubscribe(*this);
}

void PickRandom::onStart() {
    // The resting place is read once, before any slide, so that each slide ends where the grid
    // first stood.
    const Vec2 rest = groupObject->position;
    leaveStartPoint = comeBackEndPoint = rest;
    leaveEndPoint = {1000, rest.y};
    comeBackStartPoint = {-1368, rest.y};
    after(timings().appearAfter, [this] { RandomAppear(); });
}

void PickRandom::RandomAppear() {
    const int tiles = setUp->numberOfPics;
    z = pickTargets(checkHit->numberOfHit, tiles, chance());
    const auto all = pics();
    // SetUp raises numberOfPics before it adds the new tiles, so the loop also stops at the tiles
    // that exist.
    for (int p = 0; p < tiles && p < static_cast<int>(all.size()); ++p) {
        const bool target = std::ranges::find(z, p) != z.end();
        all[p]->setEnabled(target);
        all[p]->canChange = target;
    }
    // With the default of 0.8, canClick is set 0.9 seconds after the pattern is chosen, just past
    // the time its tiles show.
    after(timings().changePicAfter + 0.1f, [this] { SetCanClickTrue(); });
}

void PickRandom::ResetBack() {
    const auto all = pics();
    // Tiles that a growth step adds are left out: when 9 become 16, the first 9 are reset.
    for (int p = 0; p < setUp->numberOfPreviousPics && p < static_cast<int>(all.size()); ++p) {
        all[p]->setEnabled(false);
        all[p]->closedLook();
        all[p]->canChange = false;
        all[p]->isHit = false;
    }
}

void PickRandom::OnLevelCompleted() {
    start(slide());
}

Task PickRandom::slide() {
    const float move = timings().disappearTime * 0.5f;
    for (float elapsed = 0; elapsed < move; elapsed += appClock().deltaTime()) {
        groupObject->position = blend(leaveStartPoint, leaveEndPoint, elapsed / move);
        co_await nextFrame();
    }
    // The last step of the loop can fall short of the end, so the end is set outright. With a
    // disappearTime of 0 both loops are skipped and nothing is divided by zero.
    groupObject->position = leaveEndPoint;
    for (float elapsed = 0; elapsed < move; elapsed += appClock().deltaTime()) {
        groupObject->position = blend(comeBackStartPoint, comeBackEndPoint, elapsed / move);
        co_await nextFrame();
    }
    groupObject->position = comeBackEndPoint;
    co_await seconds(timings().appearAfter);
    RandomAppear();
    if (timings().showRemainedTilesCount && checkHit->showRemainedTiles) checkHit->showRemainedTiles(true);
}

}  // namespace qh::patterns
