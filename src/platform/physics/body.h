#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

class b2Body;

namespace qh {

/// Gives its node a shape in the world while it runs. Moving the node moves the body, and the reverse.
class Body : public Component {
public:
    enum class Motion { Fixed, Kinematic, Dynamic };

    struct Settings {
        Motion motion = Motion::Fixed;
        /// A circle when above 0, otherwise a box of `size`.
        float radius = 0;
        Vec2 size{1};
        /// Reports overlaps and stops nothing.
        bool trigger = false;
        float mass = 1;
        float bounciness = 0;
        float friction = 0;
        float gravityScale = 1;
        bool rotates = false;
        /// Bodies of one group above 0 pass through each other.
        int passThroughGroup = 0;
    };

    explicit Body(Settings settings) : settings_(settings) {}

    /// With the other body. They are raised after the step, so handlers may create and destroy freely.
    Event<Body&> collided;
    Event<Body&> triggerEntered;

    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    /// Acts for the next step.
    void addForce(Vec2 force);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics;

    void followNode();
    void moveNode();

    Settings settings_;
    b2Body* body_ = nullptr;
    Vec2 syncedPosition_{0};
    float syncedRotation_ = 0;
};

}  // namespace qh
