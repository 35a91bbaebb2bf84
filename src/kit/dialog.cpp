/*
 * Builds a hidden, dimmed layer with a card on it, and plays the pop-in from the same start values
 * whenever the layer is activated, however the last showing ended.
 */
#include "kit/dialog.h"

#include "platform/animation/tween.h"
#include "platform/graphics/canvas.h"

namespace qh::kit {

void Dialog::onEnable() {
    node().opacity = 0;
    body_->scale = Vec2{0.88f};
    animate(node()).fadeTo(1, {0.15f, Ease::OutQuad, true});
    animate(*body_).scaleTo(Vec2{1}, {0.25f, Ease::OutBack, true});
}

void Dialog::onLayout() {
    const Vec2 wanted{Canvas::landscape() ? landscapeWidth : portraitWidth,
                      body_->get<Stack>()->neededLength()};
    // The wanted size is capped at the node's size less a gap on each side, so a long body stays
    // within the node.
    body_->anchors = Anchors::centered(glm::min(wanted, node().size() - 2 * kGap));
}

Dialog& dialog(Node& parent, std::string name, std::string title) {
    Node& node = area(parent, std::move(name));
    node.setActive(false);
    node.add<Image>(kInk.shaded(0.6f).withAlpha(0.7f));
    node.add<PointerTarget>();
    node.add<Themed>(kOnCard);
    Node& body = card(node, "Card", kWideGap, Insets::all(kMargin));
    if (!title.empty()) sized(label(body, "Title", std::move(title), kTitle), 44);
    return node.add<Dialog>(body);
}

}  // namespace qh::kit
