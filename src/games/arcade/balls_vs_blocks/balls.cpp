/*
 * Flies the balls of a volley and gathers them again. shoot pushes a ball, onFixedUpdate holds its
 * speed, land stops it on the launch line, and updateFlight then draws it to where the first ball
 * landed. The balls share their progress through the static members of VarsOrbix: the last landing
 * starts the gathering, and the last arrival ends it and asks for new bricks. Both counts are
 * compared with numberOfBalls, so a ball must count once in each, which inFlight_ and waveEnd_
 * ensure.
 */
#include "games/arcade/balls_vs_blocks/balls.h"

#include <cmath>

#include "games/arcade/balls_vs_blocks/rules/catalogue.h"
#include "games/arcade/balls_vs_blocks/rules/field.h"
#include "games/arcade/balls_vs_blocks/rules/rows.h"
#include "games/arcade/balls_vs_blocks/rules/vars_orbix.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"

namespace qh::balls {
namespace {

// Skin::picture is an index into this order, so a new name must keep the existing positions.
constexpr std::array kSpriteNames{"plain", "football", "basketball", "golf", "beach", "volleyball", "tennis"};
constexpr Vec2 kStuckPush{0, 100};
/// Below this a ball counts as standing still.
constexpr float kRestingSpeed = 0.5f;

}  // namespace

BallSprites loadBallSprites() {
    BallSprites sprites;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        sprites[i] = resources().sprite(std::string("Images/balls/") + kSpriteNames[i]);
    }
    return sprites;
}

void applySkin(Image& image, const BallSprites& sprites) {
    // With no known skin selected, the first picture is used and the image keeps its colour.
    image.sprite = sprites[0];
    const Skin* skin = findSkin(prefs().getString("selectedBall"));
    if (!skin) return;
    image.sprite = sprites[static_cast<std::size_t>(skin->picture)];
    image.color = skin->color;
}

void BallMotion::BallColorAndSprite() {
    if (auto* image = node().get<Image>()) applySkin(*image, ballSprites);
}

void BallMotion::onStart() {
    BallColorAndSprite();
    rb->triggerEntered.subscribe(*this, [this](Body& other) {
        if (other.node().name == "borderBottom") land();
    });
}

void BallMotion::shoot(float degrees) {
    node().rotation = degrees;
    rb->addForce(field::kShotForce * directionOf(degrees));
    inFlight_ = true;
}

void BallMotion::onFixedUpdate() {
    // Bounces lose nothing and gain nothing: a ball in flight keeps the speed it left with.
    const Vec2 velocity = rb->velocity();
    const float speed = glm::length(velocity);
    // Just after shoot the push may not have acted yet, and scaling a speed near zero would divide
    // by almost nothing.
    if (!inFlight_ || speed < kRestingSpeed) return;
    rb->setVelocity(velocity * (field::kBallSpeed / speed));
    // A ball that slipped past the landing line still lands.
    if (node().position.y < field::kLaunchY - 0.4f) land();
}

void BallMotion::land() {
    // Both the trigger and the height check can report one landing; the second report is ignored.
    if (!inFlight_) return;
    inFlight_ = false;
    if (!VarsOrbix::firstBallHitBottomCollider) {
        VarsOrbix::firstBallHitBottomCollider = true;
        VarsOrbix::firstBallHitXPos = node().position.x;
    }
    ++VarsOrbix::ballHitBottom;
    rb->setVelocity(Vec2{0});
    // Set to the exact value, because watchForStuck tells a landed ball by comparing its height
    // for equality.
    node().position.y = field::kLaunchY;
    if (VarsOrbix::ballHitBottom == VarsOrbix::numberOfBalls) {
        VarsOrbix::ballHitBottom = 0;
        VarsOrbix::startMovingTowardsMainBall = true;
    }
}

// True while the volley is out, false while the balls are being gathered.
bool BallMotion::updateFlight() {
    if (!VarsOrbix::startMovingTowardsMainBall) {
        waveEnd_ = false;
        watchForStuck();
        return true;
    }
    const Vec2 target{VarsOrbix::firstBallHitXPos, field::kLaunchY};
    const Vec2 toTarget = target - node().position;
    const float step = field::kGatherSpeed * appClock().deltaTime();
    // A ball within one step is put right on the target: with 0.15 to go and a step of 0.2 it
    // would overshoot. The equality test below relies on this, and a zero distance is never
    // normalized.
    node().position =
        glm::length(toTarget) <= step ? target : node().position + glm::normalize(toTarget) * step;
    if (node().position == target && !waveEnd_) {
        waveEnd_ = true;
        // With three balls, the first two arrivals only count; the third resets the shared state
        // for the next volley.
        if (++VarsOrbix::ballsReachedDistance == VarsOrbix::numberOfBalls) {
            VarsOrbix::ballsReachedDistance = 0;
            VarsOrbix::startMovingTowardsMainBall = false;
            VarsOrbix::firstBallHitBottomCollider = false;
            VarsOrbix::newWaveOfBricks = true;
        }
    }
    return false;
}

void BallMotion::watchForStuck() {
    const float height = node().position.y;
    if (height == field::kLaunchY) return;
    // The timer runs only while the height stays the same by sameTenth, as for a ball bouncing
    // level between two walls. The upward push then breaks that path.
    if (!sameTenth(height, ballStuckYPos_)) {
        ballStuckYPos_ = height;
        ballStuckTimer_ = 0;
        return;
    }
    ballStuckTimer_ += appClock().deltaTime();
    if (ballStuckTimer_ >= field::kStuckSeconds) {
        rb->addForce(kStuckPush);
        ballStuckTimer_ = 0;
    }
}

}  // namespace qh::balls
