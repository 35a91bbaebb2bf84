#pragma once

#include "platform/base/random.h"
#include "platform/graphics/draw_list.h"
#include "platform/scene/component.h"

namespace qh {

/// Throws small sprites or dots from its node. Once thrown they stay behind when the node moves.
class Particles : public Component {
public:
    struct Range {
        float from;
        float to;
    };

    struct Settings {
        /// A second, while `emitting`.
        float rate = 30;
        Range lifetime{0.4f, 0.8f};
        Range speed{40, 160};
        Range direction{0, 360};
        float size = 10;
        Vec2 gravity{0};
        std::vector<Color> colors{kWhite};
        Sprite sprite;
    };

    explicit Particles(Settings initial) : settings(std::move(initial)) {}

    Settings settings;
    bool emitting = false;

    void burst(int count);
    void clear() { particles_.clear(); }
    /// Where the live particles are, in the scene's space.
    std::vector<Vec2> positions() const;

    void paint(Painter& painter) override;

protected:
    void onUpdate() override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float lifetime;
        float age = 0;
    };

    std::vector<Particle> particles_;
    float owed_ = 0;
    // Its own source, so that decoration never changes what a seed deals.
    Random random_;
};

}  // namespace qh
