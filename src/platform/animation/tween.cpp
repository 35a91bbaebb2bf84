/*
 * Drives values over time, one step per frame. The coroutine tween passes eased factors to a
 * function and finishes with exactly 1; Tweener uses it on node properties. Running tasks are kept
 * by property address, so a new tween replaces the one on the same property and leaves the others
 * alone.
 */
#include "platform/animation/tween.h"

#include "platform/graphics/graphic.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"

namespace qh {
namespace {

Task tweenThen(Timing timing, std::function<void(float)> apply, Tweener::Done done) {
    co_await tween(timing, apply);
    if (done) done();
}

}  // namespace

Task tween(Timing timing, std::function<void(float)> apply) {
    // With 0.25 s and frames of 0.1 s, the easing sees 0, 0.4 and 0.8 before the final 1. A
    // duration of 0 goes straight to that 1.
    for (float elapsed = 0; elapsed < timing.seconds;) {
        apply(ease(timing.easing, elapsed / timing.seconds));
        co_await nextFrame();
        elapsed += timing.realTime ? appClock().realDeltaTime() : appClock().deltaTime();
    }
    apply(1);
}

template <class T>
void Tweener::drive(const Tracked& holder, T& property, T target, Timing timing, Done done) {
    // Cancelled even if the value is then set at once, or the old tween would overwrite it on a
    // later frame.
    running_[&property].cancel();
    // In this case done runs before the call returns, so callers can't count on it coming later.
    if (timing.seconds <= 0 || !node().activeInScene()) {
        property = target;
        if (done) done();
        return;
    }
    // The start value is copied now: a fade replaced at 0.4 goes on from 0.4.
    auto apply = holder.guarded([&property, from = property, target](float t) {
        property = t == 1 ? target : blend(from, target, t);
    });
    running_[&property] = start(tweenThen(timing, std::move(apply), std::move(done)));
}

void Tweener::moveTo(Vec2 position, Timing timing, Done done) {
    drive(node(), node().position, position, timing, std::move(done));
}

void Tweener::scaleTo(Vec2 scale, Timing timing, Done done) {
    drive(node(), node().scale, scale, timing, std::move(done));
}

void Tweener::rotateTo(float degrees, Timing timing, Done done) {
    drive(node(), node().rotation, degrees, timing, std::move(done));
}

void Tweener::fadeTo(float opacity, Timing timing, Done done) {
    drive(node(), node().opacity, opacity, timing, std::move(done));
}

void Tweener::tintTo(Color color, Timing timing, Done done) {
    // The graphic is the holder here because the colour belongs to it. Without a Graphic nothing
    // starts and done is not called.
    if (auto* graphic = node().get<Graphic>())
        drive(*graphic, graphic->color, color, timing, std::move(done));
}

Tweener& animate(Node& node) {
    // Reusing the node's Tweener lets a later call find and cancel what an earlier one started.
    return node.getOrAdd<Tweener>();
}

}  // namespace qh
