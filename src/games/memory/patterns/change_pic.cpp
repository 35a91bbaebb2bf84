/*
 * Colours a tile as closed or opened and animates it. Setting canChange asks for a flash, which
 * onUpdate starts; colours and timing come from the GameManager, or from default settings when
 * there is none.
 */
#include "games/memory/patterns/change_pic.h"

#include "games/memory/patterns/game_manager.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"

namespace qh::patterns {
namespace {

constexpr float kPopHalf = 0.1f;

const GameManager::Settings& look() {
    static const GameManager::Settings defaults;
    const GameManager* manager = GameManager::Instance();
    return manager ? manager->settings : defaults;
}

}  // namespace

void ChangePic::onCreate() {
    pic_ = node().get<Image>();
    closedLook();
}

void ChangePic::closedLook() {
    tint(look().defaultSpriteColor);
}

void ChangePic::openedLook() {
    tint(look().openedSpriteColor);
}

void ChangePic::tint(Color color) {
    if (pic_) pic_->color = color;
}

void ChangePic::onUpdate() {
    if (!canChange) return;
    // Cleared at once, so that one request starts one flash.
    canChange = false;
    start(flash());
}

Task ChangePic::flash() {
    openedLook();
    // Started but not awaited, so the squeeze runs within the time the tile stays open.
    start(pop());
    co_await seconds(look().changePicAfter);
    closedLook();
    co_await pop();
}

Task ChangePic::pop() {
    for (float elapsed = 0; elapsed < kPopHalf; elapsed += appClock().deltaTime()) {
        // Halfway through, at 0.05 seconds, the scale is 0.75.
        node().scale = Vec2{blend(1.0f, 0.5f, elapsed / kPopHalf)};
        co_await nextFrame();
    }
    for (float elapsed = 0; elapsed < kPopHalf; elapsed += appClock().deltaTime()) {
        node().scale = blend(node().scale, Vec2{1}, elapsed / kPopHalf);
        co_await nextFrame();
    }
    // The loops end without drawing a ratio of 1, so the full size is set here.
    node().scale = Vec2{1};
}

}  // namespace qh::patterns
