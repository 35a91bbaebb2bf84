/*
 * Steps a Box2D world and answers point and ray queries on it. Nodes moved since the last look
 * update their bodies first, so results match the scene. After a step the bodies' places go back
 * to the nodes, and only then are the collected contacts raised, so handlers see every node where
 * it ended up.
 */
#include "platform/physics/physics.h"

#include <box2d/box2d.h>

#include "platform/physics/body.h"

namespace qh {
namespace {

constexpr float kGravity = -9.81f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

Body& ownerOf(b2Body* body) {
    // Box2D keeps the owner as an integer of pointer width.
    return *reinterpret_cast<Body*>(body->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

struct NearestHit : b2RayCastCallback {
    // The return value steers the cast: -1 skips the fixture, a fraction cuts the ray there. After
    // a hit at 0.6, one at 0.3 can still replace it but one at 0.8 cannot, so the last hit stored
    // is the nearest.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        constexpr float kIgnore = -1;
        if (fixture->IsSensor()) return kIgnore;
        hit = {&ownerOf(fixture->GetBody()), {point.x, point.y}, {normal.x, normal.y}};
        return fraction;
    }

    std::optional<Physics::RayHit> hit;
};

}  // namespace

/// Collects contacts during a step, when the world may not be changed.
class Physics::Contacts : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        begun_.push_back({ownerOf(a->GetBody()), ownerOf(b->GetBody()), a->IsSensor() || b->IsSensor()});
    }

    void report() {
        for (const auto& [a, b, trigger] : std::exchange(begun_, {})) {
            const auto event = trigger ? &Body::triggerEntered : &Body::collided;
            // Handlers may destroy either body, so both handles are tested again before the second
            // event.
            if (a && b) (*a.*event).raise(*b);
            if (a && b) (*b.*event).raise(*a);
        }
    }

private:
    struct Contact {
        Handle<Body> a;
        Handle<Body> b;
        bool trigger;
    };

    std::vector<Contact> begun_;
};

Physics::Physics()
    : contacts_(std::make_unique<Contacts>()), world_(std::make_unique<b2World>(b2Vec2{0, kGravity})) {
    // The world keeps a plain pointer to the listener; `contacts_` is declared before `world_` and
    // so outlives it.
    world_->SetContactListener(contacts_.get());
}

Physics::~Physics() = default;

Body* Physics::bodyAt(Vec2 point) {
    followNodes();
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        // `attachShape` gives a body exactly one fixture, so the first is enough. Triggers are
        // found too.
        if (body->GetFixtureList()->TestPoint({point.x, point.y})) return &ownerOf(body);
    }
    return nullptr;
}

std::optional<Physics::RayHit> Physics::castRay(Vec2 from, Vec2 to) {
    // Box2D asserts that a ray has some length.
    if (from == to) return std::nullopt;
    followNodes();
    NearestHit nearest;
    world_->RayCast(&nearest, {from.x, from.y}, {to.x, to.y});
    return nearest.hit;
}

void Physics::step(float seconds) {
    if (world_->GetBodyCount() == 0) return;
    followNodes();
    world_->Step(seconds, kVelocityIterations, kPositionIterations);
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) ownerOf(body).moveNode();
    contacts_->report();
}

void Physics::followNodes() {
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) ownerOf(body).followNode();
}

}  // namespace qh
