/*
 * Moves the camera by a spring towards a followed node plus a fixed offset, and shakes or blurs
 * the view on request. The offset is measured once at start, so the two nodes must already stand
 * in their intended relation. Following and shaking both write the node's position, so following
 * pauses while the shake's countdown is above zero.
 */
#include "games/arcade/colour_blocks/camera_controller_blocks.h"

#include <cmath>

#include "games/arcade/colour_blocks/game_manager_blocks.h"
#include "platform/graphics/camera.h"
#include "platform/scene/clock.h"

namespace qh::colour_blocks {
namespace {

/// A critically damped spring toward the target, which never overshoots within one step.
Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    const float omega = 2 / std::max(0.0001f, smoothTime);
    const float x = omega * deltaTime;
    // Approximates exp(-x) by a polynomial, so long frames damp more and the step never divides by
    // zero.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec2 change = current - target;
    const Vec2 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vec2 result = target + (change + temp) * decay;
    // A positive product means the step went past the target. The velocity is cleared too, or the
    // next step would carry on beyond it.
    if (glm::dot(target - current, result - target) > 0) {
        result = target;
        velocity = Vec2{0};
    }
    return result;
}

}  // namespace

Vec2 CameraControllerBlocks::restingPosition() const {
    return (playerTransform ? playerTransform->scenePosition() : Vec2{0}) + originalDistance;
}

void CameraControllerBlocks::onStart() {
    DisableBlur();
    if (playerTransform) originalDistance = node().scenePosition() - playerTransform->scenePosition();
}

void CameraControllerBlocks::onUpdate() {
    const auto* game = GameManagerBlocks::Instance();
    if (!game || game->gameState() != GameStateBlocks::Playing || currentShakeDuration > 0) return;
    node().setScenePosition(
        smoothDamp(node().scenePosition(), restingPosition(), velocity, smoothTime, appClock().deltaTime()));
}

void CameraControllerBlocks::FixPosition() {
    velocity = Vec2{0};
    node().setScenePosition(restingPosition());
}

void CameraControllerBlocks::EnableBlur() {
    if (auto* camera = node().get<Camera>()) camera->blurred = true;
}

void CameraControllerBlocks::DisableBlur() {
    if (auto* camera = node().get<Camera>()) camera->blurred = false;
}

void CameraControllerBlocks::ShakeCamera() {
    start(shake());
}

Task CameraControllerBlocks::shake() {
    originalPos = node().position;
    currentShakeDuration = shakeDuration;
    // With the defaults, 0.1 falls by 0.3 a second, so the shake lasts about a third of a second.
    while (currentShakeDuration > 0) {
        Vec2 offset;
        // Points in the corners of the square are drawn again, which spreads the offsets evenly
        // over a disc.
        do {
            offset = {random_.range(-1.0f, 1.0f), random_.range(-1.0f, 1.0f)};
        } while (glm::length(offset) > 1);
        node().position = originalPos + offset * shakeAmount;
        currentShakeDuration -= appClock().deltaTime() * decreaseFactor;
        co_await nextFrame();
    }
    currentShakeDuration = 0;
    node().position = originalPos;
}

}  // namespace qh::colour_blocks
