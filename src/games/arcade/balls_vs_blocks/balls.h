#pragma once

#include <array>

#include "platform/graphics/image.h"
#include "platform/physics/body.h"

namespace qh {
class Text;
}

namespace qh::balls {

/// The seven ball pictures: the plain ball, then the sports balls.
using BallSprites = std::array<Sprite, 7>;
BallSprites loadBallSprites();

/// What every ball of a volley does: it lands on the launch line, gathers where the first one landed,
/// keeps its speed in flight, is nudged when it bounces at one height for too long, and wears the skin.
class BallMotion : public Component {
public:
    Handle<Body> rb;
    BallSprites ballSprites;

    void BallColorAndSprite();
    /// Sends the ball along the launcher's aim.
    void shoot(float degrees);

protected:
    void onStart() override;
    void onFixedUpdate() override;
    /// Gathering, counting in at the gathering point and the stuck watch. Returns false while gathering.
    bool updateFlight();

private:
    void land();
    void watchForStuck();

    bool waveEnd_ = false;
    float ballStuckTimer_ = 0;
    float ballStuckYPos_ = 0;
    bool inFlight_ = false;
};

/// Every ball but the launcher: made from the template "ball" and tagged "ball".
class OtherBalls : public BallMotion {
protected:
    void onUpdate() override { updateFlight(); }
};

/// Gives a ball the look of the stored skin.
void applySkin(Image& image, const BallSprites& sprites);

}  // namespace qh::balls
