/*
 * Animates a card's picture inside its node: glideFrom and show restart the two progress counters,
 * and onUpdate runs them from 0 to 1, where they rest.
 */
#include "games/solitaire/card_face.h"

#include "platform/animation/easing.h"
#include "platform/scene/clock.h"

namespace qh::solitaire {

void CardFace::glideFrom(Vec2 offset) {
    // A card still on its way starts from where it is drawn now.
    offset += node().position;
    if (glm::length(offset) < 0.5f) return;
    offset_ = offset;
    glide_ = 0;
    node().position = offset;
}

void CardFace::show(const Sprite& sprite, bool turned) {
    if (image().sprite == sprite) return;
    const bool hadPicture = static_cast<bool>(image().sprite);
    image().sprite = sprite;
    // A first picture appears without a turn, as there is no earlier side to turn from.
    if (turned && hadPicture) turn_ = 0;
}

void CardFace::settle() {
    glide_ = turn_ = 1;
    node().position = Vec2{0};
    node().scale = Vec2{1};
}

void CardFace::onUpdate() {
    const float delta = appClock().deltaTime();
    if (glide_ < 1) {
        glide_ = std::min(1.0f, glide_ + delta / kGlideSeconds);
        // An offset of 100 is drawn at 100 times what is left of the eased way, so it reaches 0 as
        // the glide ends.
        node().position = offset_ * (1 - ease(Ease::OutCubic, glide_));
    }
    if (turn_ < 1) {
        turn_ = std::min(1.0f, turn_ + delta / kTurnSeconds);
        node().scale.x = ease(Ease::OutCubic, turn_);
    }
}

}  // namespace qh::solitaire
