#pragma once

#include "games/arcade/balls_vs_blocks/balls.h"

namespace qh {
class Camera;
class Text;
}  // namespace qh

namespace qh::balls {

class ObjectPlacement;

/// The launcher, named "ball": it aims, fires the volley and ends it once every ball has gathered.
class MainBall : public BallMotion {
public:
    Handle<Text> numberOfBalls;
    Handle<Node> ballNumberText;
    Handle<Node> lines;
    Handle<Text> score;
    Handle<Text> bestScore;
    Handle<Text> numberOfStarsText;
    Handle<Node> speedUpButton;
    Handle<ObjectPlacement> placement;
    Handle<Camera> camera;

    bool canShoot = true;

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    void aim(Vec2 pointer);
    void shoot();
    void fireOthers();
    void offerSpeedUp();
    void endVolley();
    void showBest();
    void showBallCount();

    bool multipleBalls_ = false;
    int ballsShooted_ = 0;
    float timer_ = 0;
    float speedUpTimer_ = 0;
    float aimDegrees_ = 90;
    /// The press began on a button of the interface, so its release is that button's.
    bool pressOnInterface_ = false;
    bool pressSeen_ = false;
    std::uint64_t enabledFrame_ = 0;
};

}  // namespace qh::balls
