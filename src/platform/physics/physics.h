#pragma once

#include <memory>
#include <optional>

#include "platform/base/geometry.h"

class b2World;

namespace qh {

class Body;

/// The 2D world that every Body lives in.
class Physics {
public:
    struct RayHit {
        Body* body;
        Vec2 point;
        Vec2 normal;
    };

    Physics();
    ~Physics();

    /// The body at a point of the world, such as Camera::toWorld of the pointer.
    Body* bodyAt(Vec2 point);
    /// The nearest body on the way that is not a trigger.
    std::optional<RayHit> castRay(Vec2 from, Vec2 to);

    void step(float seconds);

private:
    friend class Body;
    class Contacts;

    b2World& world() { return *world_; }
    void followNodes();

    std::unique_ptr<Contacts> contacts_;
    std::unique_ptr<b2World> world_;
};

}  // namespace qh
