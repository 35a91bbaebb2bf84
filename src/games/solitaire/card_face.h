#pragma once

#include "platform/graphics/image.h"
#include "platform/scene/node.h"

namespace qh::solitaire {

/// The picture of a card, which eases into the card's new place and turns over when the card does. The card's
/// own node is always exactly where the table puts it; only its picture lags behind for a moment.
class CardFace : public Component {
public:
    static constexpr float kGlideSeconds = 0.18f;
    static constexpr float kTurnSeconds = 0.15f;

    Image& image() const { return *node().get<Image>(); }
    /// Starts from `offset` away from the card's place.
    void glideFrom(Vec2 offset);
    void show(const Sprite& sprite, bool turned);

protected:
    void onUpdate() override;
    /// A hidden card waits in its place, not on its way.
    void onDisable() override { settle(); }

private:
    void settle();

    Vec2 offset_{0};
    float glide_ = 1;
    float turn_ = 1;
};

}  // namespace qh::solitaire
