/*
 * Turns pointer input into a volley and runs the round around it. Each update aims while the
 * pointer is held, shoots on release, sends the remaining balls after the first at short
 * intervals, and then waits for updateFlight. Once that returns true and newWaveOfBricks is set,
 * endVolley prepares the next round. canShoot stays false from the shot until then, so a second
 * volley can't start early. Level and ball counts are shared through VarsOrbix, the best score
 * through the preferences.
 */
#include "games/arcade/balls_vs_blocks/main_ball.h"

#include "games/arcade/balls_vs_blocks/achievements.h"
#include "games/arcade/balls_vs_blocks/field_objects.h"
#include "games/arcade/balls_vs_blocks/rules/catalogue.h"
#include "games/arcade/balls_vs_blocks/rules/field.h"
#include "games/arcade/balls_vs_blocks/rules/rows.h"
#include "games/arcade/balls_vs_blocks/rules/vars_orbix.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/text.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui_router.h"

namespace qh::balls {
namespace {

constexpr const char* kBestKey = "OrbixbestScore";
constexpr const char* kLanguageKey = "currentLanguage";

}  // namespace

void MainBall::onStart() {
    // Restarting or exiting to the main menu reloads the scene without touching the clock, which
    // may still stand at 0 from the pause menu or 5 from the speed-up.
    appClock().timeScale = 1;
    showBest();
    placement->PlaceNewObjectsOnTheScene();
    lines->setActive(false);
    numberOfStarsText->text = std::to_string(prefs().getInt("numberOfStars"));
    speedUpButton->setActive(false);
    BallMotion::onStart();
    showBallCount();
}

void MainBall::onEnable() {
    pressSeen_ = false;
    enabledFrame_ = appClock().frame();
    if (ballNumberText) ballNumberText->setActive(true);
    BallColorAndSprite();
}

void MainBall::onDisable() {
    if (ballNumberText) ballNumberText->setActive(false);
    if (lines) lines->setActive(false);
}

void MainBall::showBest() {
    const int language = prefs().getInt(kLanguageKey);
    if (language < 0 || language >= kLanguages) return;
    bestScore->text = std::string(kBestPrefixes[static_cast<std::size_t>(language)]) +
                      std::to_string(prefs().getInt(kBestKey));
}

void MainBall::showBallCount() {
    numberOfBalls->text = std::to_string(VarsOrbix::numberOfBalls) + "x";
    numberOfBalls->color = kWhite;
    ballNumberText->position = {node().position.x, field::kBallCountY};
}

void MainBall::onUpdate() {
    const Vec2 pixel = input().pointer();
    const Vec2 pointer = camera->toWorld(pixel);
    // A press in the frame that brought the launcher on belongs to the button that did it.
    if (input().pointerPressed() && appClock().frame() > enabledFrame_) {
        pressSeen_ = true;
        // Tested where the press began, not where the pointer is now: a drag that starts on the
        // field may cross a button and still aim.
        pressOnInterface_ = ui().targetAt(input().pressOrigin()) != nullptr;
    }
    // Above the field, or on a button, the pointer only stops aiming: a volley in flight goes on. So does
    // a press that began before the launcher was there, such as the one on the play button.
    if (pointer.y > field::kAimTop || pressOnInterface_ || !pressSeen_) {
        lines->setActive(false);
    } else {
        if (input().pointerHeld() && canShoot) aim(pointer);
        if (input().pointerReleased() && canShoot) {
            // Aims once more with the release position, so the shot doesn't depend on the last
            // frame in which the pointer was held.
            aim(pointer);
            shoot();
        }
    }
    // Cleared only after the release was handled above, which still needs both flags.
    if (input().pointerReleased()) pressOnInterface_ = pressSeen_ = false;

    if (multipleBalls_) fireOthers();
    offerSpeedUp();
    if (!updateFlight()) return;
    if (VarsOrbix::newWaveOfBricks) endVolley();
}

void MainBall::aim(Vec2 pointer) {
    aimDegrees_ = aimDegrees(node().position.x, node().position.y, pointer.x, pointer.y);
    node().rotation = aimDegrees_;
    lines->setActive(true);
}

void MainBall::shoot() {
    speedUpTimer_ = 0;
    lines->setActive(false);
    numberOfBalls->color = kWhite.withAlpha(0);
    canShoot = false;
    BallMotion::shoot(aimDegrees_);
    if (VarsOrbix::numberOfBalls >= 2) multipleBalls_ = true;
}

// ballsShooted_ counts the balls sent after the launcher itself. With 3 balls, two intervals fire
// others[0] and others[1]; the third finds 2 + 1 < 3 false and resets the state for the next
// volley.
void MainBall::fireOthers() {
    timer_ += appClock().deltaTime();
    if (timer_ < field::kFiringInterval) return;
    timer_ = 0;
    if (ballsShooted_ + 1 < VarsOrbix::numberOfBalls) {
        const auto others = scene().findAllWithTag("ball");
        if (ballsShooted_ < static_cast<int>(others.size())) {
            if (auto* ball = others[static_cast<std::size_t>(ballsShooted_)]->get<BallMotion>())
                ball->shoot(aimDegrees_);
        }
        ++ballsShooted_;
    } else {
        multipleBalls_ = false;
        ballsShooted_ = 0;
    }
}

void MainBall::offerSpeedUp() {
    speedUpTimer_ += appClock().deltaTime();
    if (speedUpTimer_ < speedUpSeconds(VarsOrbix::numberOfBalls)) return;
    speedUpTimer_ = 0;
    // At a scale of 5 the speed-up is already in use, so the button isn't offered again.
    if (appClock().timeScale == 1 && !canShoot) speedUpButton->setActive(true);
}

void MainBall::endVolley() {
    VarsOrbix::numberOfBalls = VarsOrbix::newBalls;
    // The launcher is the + 1: for 4 balls, three tagged ones have to exist.
    while (static_cast<int>(scene().findAllWithTag("ball").size()) + 1 < VarsOrbix::numberOfBalls) {
        if (Node* ball = scene().instantiate("ball", scene().root())) {
            ball->position = {VarsOrbix::firstBallHitXPos, field::kLaunchY};
        } else {
            break;
        }
    }
    VarsOrbix::newWaveOfBricks = false;
    for (Node* object : scene().findAllWithTag("object")) {
        if (auto* mover = object->get<MoveDownObjects>()) {
            // A mover disables itself on arrival, so it has to be enabled again before it can take
            // the next step.
            mover->setEnabled(true);
            mover->MoveObjectkDown();
        }
    }
    // Placed after the loop, the new row gets no step down; it slides in through firstRow.
    placement->PlaceNewObjectsOnTheScene();
    // The level just finished is the score, so it is shown and compared before the increment.
    score->text = std::to_string(VarsOrbix::level);
    if (VarsOrbix::level > 99) unlockAchievement("score100points", "score 100 points");
    if (prefs().getInt(kBestKey) < VarsOrbix::level) {
        prefs().setInt(kBestKey, VarsOrbix::level);
        showBest();
    }
    ++VarsOrbix::level;
    canShoot = true;
    VarsOrbix::numberOfBalls = VarsOrbix::newBalls;
    showBallCount();
    speedUpTimer_ = 0;
    speedUpButton->setActive(false);
    appClock().timeScale = 1;
}

}  // namespace qh::balls
