/*
 * Draws a tower block and gives blocks their behaviour: sliding between two limits, falling,
 * fading and removing themselves after a delay. Each behaviour is a separate component that
 * advances by the clock's frame time, so the game manager can combine them, as it does when a
 * cut-off piece both falls and fades.
 */
#include "games/arcade/tallest_towers/blocks.h"

#include <algorithm>

#include "games/arcade/tallest_towers/game_manager_tower.h"
#include "platform/graphics/painter.h"
#include "platform/scene/clock.h"

namespace qh::towers {

void BlockLook::paint(Painter& painter) {
    const Rect rect = painter.rect();
    const float height = rect.size().y;
    // The rim is 22% of the height but at most 0.12: a height of 0.5 gives 0.11, a height of 1
    // gives 0.12.
    const float rim = std::min(height * 0.22f, 0.12f);
    painter.box(rect, Box{}, color.shaded(0.72f));
    // The dark box covers the whole rect first; the face leaves a rim free at both ends, and the
    // last box lays the light strip over the one at max.y.
    painter.box({rect.min + Vec2{0, rim}, rect.max - Vec2{0, rim}}, Box{}, color);
    painter.box({{rect.min.x, rect.max.y - rim}, rect.max}, Box{},
                blend(color, kWhite.withAlpha(color.a), 0.35f));
}

Vec2 BlockProperties::getChildScale() const {
    const auto children = node().children();
    return children.empty() ? Vec2{1} : children.front()->scale;
}

void BlockMovement::onEnable() {
    GameManagerTower::onGamePausedEvent.subscribe(*this, &BlockMovement::stopMovement);
}

void BlockMovement::onDisable() {
    GameManagerTower::onGamePausedEvent.unsubscribe(*this);
}

void BlockMovement::onUpdate() {
    if (!shouldMove) return;
    const float step = appClock().deltaTime() * speed * static_cast<float>(direction);
    const float x = node().position.x;
    // The limit is tested before the step is taken, so a turning frame only reverses the block and
    // leaves it where it was. A new tower block starts at the limit it heads for, so its first
    // step turns it.
    if (x + step > maxMovementRight || x + step < maxMovementLeft) {
        direction = -direction;
        if (shouldIncreaseSpeed && speed < maxSpeed) speed += speedIncrement;
        return;
    }
    node().position.x += step;
}

void BrokenBlockMovement::onUpdate() {
    node().position.y -= appClock().deltaTime() * speed;
}

std::vector<FadeObjectInOut::Remembered>& FadeObjectInOut::remembered() {
    // Colours are gathered once and kept, because fade() overwrites the live alpha and later fades
    // need the original as their ceiling.
    if (colors_.empty()) {
        const auto collect = [this](const auto& self, Node& at) -> void {
            for (Component* component : at.components()) {
                if (auto* graphic = dynamic_cast<Graphic*>(component))
                    colors_.push_back({graphic, graphic->color});
            }
            for (Node* child : at.children()) self(self, *child);
        };
        collect(collect, node());
    }
    return colors_;
}

Task FadeObjectInOut::begin() {
    co_await seconds(fadeDelay);
    if (fadeInOnStart) FadeIn();
    if (fadeOutOnStart) FadeOut();
}

// Runs one shared alpha up or down and gives each graphic the lower of that and its own original
// alpha. With fadeTime 0.3, a fade out from 1 stands at 0.5 after 0.15 seconds, while a graphic
// that began at 0.4 has not changed yet.
Task FadeObjectInOut::fade(int way) {
    auto& colors = remembered();
    for (auto& each : colors) {
        if (each.graphic) each.graphic->setEnabled(true);
    }
    float alpha = 0;
    // Starting from the highest alpha now on show lets a fade carry on from where an earlier one
    // left off.
    for (const auto& each : colors) {
        if (each.graphic) alpha = std::max(alpha, each.graphic->color.a);
    }
    if (way > 0 && logInitialFadeSequence) {
        alpha = 0;
        logInitialFadeSequence = false;
    }
    while (alpha >= 0 && alpha <= 1) {
        for (const auto& each : colors) {
            if (each.graphic) each.graphic->color.a = std::clamp(std::min(each.color.a, alpha), 0.0f, 1.0f);
        }
        co_await nextFrame();
        alpha += static_cast<float>(way) * appClock().deltaTime() / fadeTime;
    }
    // The loop stops once alpha drops below 0 and does not write that value, so a faint trace
    // could remain; disabling the graphics removes it.
    if (way < 0) {
        for (const auto& each : colors) {
            if (each.graphic) each.graphic->setEnabled(false);
        }
    }
}

void SelfDestroy::onUpdate() {
    delay -= appClock().deltaTime();
    if (delay <= 0) node().destroy();
}

}  // namespace qh::towers
