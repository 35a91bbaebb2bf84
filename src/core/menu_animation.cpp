/*
 * Moves a panel between its start pose and its resting pose, either way round. Both directions
 * first stop the running movement and settle the resting pose, then start one coroutine.
 */
#include "core/menu_animation.h"

#include "platform/animation/tween.h"
#include "platform/scene/node.h"

namespace qh {

void MenuAnimation::onStart() {
    if (settings_.animateOnStart) RunAnimation();
}

void MenuAnimation::RunAnimation() {
    SetupVariables();
    start(move(startPose(), rest_, /*endsAtRest=*/true));
}

void MenuAnimation::ReversetheAnimation() {
    SetupVariables();
    start(move(rest_, startPose(), /*endsAtRest=*/false));
}

void MenuAnimation::SetupVariables() {
    stopTasks();
    // A movement cut short leaves the node somewhere on its way, so the pose is read only at rest;
    // otherwise that halfway point would become the new resting place.
    if (atRest_) rest_ = {node().position, node().scale};
}

MenuAnimation::Pose MenuAnimation::startPose() const {
    // With offset, a rest at (100, 50) and startPos (0, -200) start at (100, -150).
    return {settings_.startPos + (settings_.offset ? rest_.position : Vec2{0}), settings_.startScale};
}

Task MenuAnimation::move(Pose from, Pose to, bool endsAtRest) {
    atRest_ = false;
    node().position = from.position;
    node().scale = from.scale;
    co_await realSeconds(settings_.delay);
    const Timing timing{settings_.effectTime, Ease::Linear, /*realTime=*/true};
    co_await tween(timing, [&](float progress) {
        node().position = blend(from.position, to.position, settings_.posCurve(progress));
        node().scale = blend(from.scale, to.scale, settings_.scaleCurve(progress));
    });
    node().position = to.position;
    node().scale = to.scale;
    atRest_ = endsAtRest;
}

}  // namespace qh
