/*
 * Ties a scene node to a Box2D body that exists from `onEnable` to `onDisable`. Around a step,
 * Physics calls `followNode` to carry moves of the node into the world, then `moveNode` to write
 * the simulated place back. The synced fields hold the place on which both last agreed, which is
 * how a move made from outside is told apart.
 */
#include "platform/physics/body.h"

#include <box2d/box2d.h>

#include "platform/physics/physics.h"
#include "platform/scene/node.h"

namespace qh {
namespace {

b2BodyType typeOf(Body::Motion motion) {
    if (motion == Body::Motion::Fixed) return b2_staticBody;
    return motion == Body::Motion::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}

// Box2D takes a density, not a mass, so the mass is divided by what the shape weighs at density 1:
// a 2 by 1 box of mass 6 gets density 3.
void attachShape(b2Body& body, const Body::Settings& settings) {
    b2CircleShape circle;
    circle.m_radius = settings.radius;
    b2PolygonShape box;
    // Box2D expects half extents.
    box.SetAsBox(settings.size.x / 2, settings.size.y / 2);

    b2FixtureDef fixture;
    fixture.shape = settings.radius > 0 ? static_cast<b2Shape*>(&circle) : &box;
    b2MassData atUnitDensity;
    fixture.shape->ComputeMass(&atUnitDensity, 1);
    fixture.density = settings.mass / atUnitDensity.mass;
    fixture.isSensor = settings.trigger;
    fixture.friction = settings.friction;
    fixture.restitution = settings.bounciness;
    // Without this a shallow bounce would stick to the wall.
    fixture.restitutionThreshold = 0;
    // Fixtures sharing a negative group index never collide in Box2D, so group 3 becomes -3; 0
    // leaves the group without effect.
    fixture.filter.groupIndex = static_cast<int16>(-settings.passThroughGroup);
    body.CreateFixture(&fixture);
}

}  // namespace

Vec2 Body::velocity() const {
    return body_ ? Vec2{body_->GetLinearVelocity().x, body_->GetLinearVelocity().y} : Vec2{0};
}

void Body::setVelocity(Vec2 velocity) {
    if (body_) body_->SetLinearVelocity({velocity.x, velocity.y});
}

void Body::addForce(Vec2 force) {
    if (body_) body_->ApplyForceToCenter({force.x, force.y}, /*wake=*/true);
}

void Body::onEnable() {
    syncedPosition_ = node().scenePosition();
    syncedRotation_ = node().rotation;
    b2BodyDef definition;
    definition.type = typeOf(settings_.motion);
    definition.position = {syncedPosition_.x, syncedPosition_.y};
    definition.angle = glm::radians(syncedRotation_);
    definition.fixedRotation = !settings_.rotates;
    definition.gravityScale = settings_.gravityScale;
    // Lets world queries and contacts find this Body again, so it must keep its address while
    // enabled.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = physics().world().CreateBody(&definition);
    attachShape(*body_, settings_);
}

void Body::onDisable() {
    physics().world().DestroyBody(std::exchange(body_, nullptr));
}

void Body::followNode() {
    const Vec2 position = node().scenePosition();
    if (position == syncedPosition_ && node().rotation == syncedRotation_) return;
    syncedPosition_ = position;
    syncedRotation_ = node().rotation;
    body_->SetTransform({position.x, position.y}, glm::radians(syncedRotation_));
    // `SetTransform` wakes nothing, and `moveNode` skips sleeping bodies.
    body_->SetAwake(true);
}

void Body::moveNode() {
    if (!body_->IsAwake()) return;
    node().setScenePosition({body_->GetPosition().x, body_->GetPosition().y});
    if (settings_.rotates) node().rotation = glm::degrees(body_->GetAngle());
    // Read back from the node, not the body: rounding on the way through the scene would otherwise
    // look like a move to `followNode`.
    syncedPosition_ = node().scenePosition();
    syncedRotation_ = node().rotation;
}

}  // namespace qh
