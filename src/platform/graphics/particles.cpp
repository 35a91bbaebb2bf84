/*
 * Moves particles in scene space and draws them as fading sprites or round dots. Each update ages
 * and moves the live ones, drops the expired, then throws new ones through burst, so these start
 * at the node with age 0.
 */
#include "platform/graphics/particles.h"

#include "platform/graphics/painter.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"

namespace qh {

void Particles::burst(int count) {
    const auto draw = [this](Range range) { return random_.range(range.from, range.to); };
    for (int i = 0; i < count; ++i) {
        const Vec2 direction = directionOf(draw(settings.direction));
        particles_.push_back({node().scenePosition(), direction * draw(settings.speed),
                              random_.pick(settings.colors), draw(settings.lifetime)});
    }
}

std::vector<Vec2> Particles::positions() const {
    std::vector<Vec2> all;
    all.reserve(particles_.size());
    for (const Particle& particle : particles_) all.push_back(particle.position);
    return all;
}

void Particles::onUpdate() {
    const float delta = appClock().deltaTime();
    for (Particle& particle : particles_) {
        particle.age += delta;
        particle.velocity += settings.gravity * delta;
        particle.position += particle.velocity * delta;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // The fraction left over waits for the next update: at a rate of 30 and a delta of 0.05, 1.5
    // are owed, one is thrown and 0.5 stays.
    if (emitting) owed_ += settings.rate * delta;
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    burst(due);
}

void Particles::paint(Painter& painter) {
    if (particles_.empty()) return;
    // The inverse cancels the node's own transform, since positions are already in scene space.
    Painter inScene = painter.transformed(node().toScene().inverse());
    for (const Particle& particle : particles_) {
        const float spent = particle.age / particle.lifetime;
        // Squaring holds back the fade: halfway through its life a particle keeps 75% of its
        // alpha.
        const Color color = particle.color.withAlpha(particle.color.a * (1 - spent * spent));
        const Rect rect = Rect::around(particle.position, Vec2{settings.size});
        if (settings.sprite) {
            inScene.sprite(rect, settings.sprite, color);
        } else {
            inScene.box(rect, {settings.size / 2}, color);
        }
    }
}

}  // namespace qh
