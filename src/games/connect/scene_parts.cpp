/*
 * Builds what the connect scenes share: the services node, the fade mask, translated labels and
 * buttons, and star rows. The mask is one image whose opacity is tweened. The end of a tween comes
 * back to it as a message, which either hides the mask or loads the scene that fadeOut remembered.
 */
#include "games/connect/scene_parts.h"

#include "games/connect/datas.h"
#include "games/connect/localization.h"
#include "platform/animation/named_tween.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image.h"
#include "platform/scene/scene_manager.h"

namespace qh::connect {

void addServices(Scene& scene) {
    Node& node = scene.add("Services");
    node.add<Datas>();
    node.add<Localization>().languages = {"datas/languages/English", "datas/languages/French"};
}

void FadeMask::onCreate() {
    listen("fadeInOver", [this](const std::any&) { node().setActive(false); });
    listen("fadeOutOver", [this](const std::any&) { scenes().load(next_); });
}

void FadeMask::fadeIn(bool realTime) {
    node().setActive(true);
    node().opacity = 1;
    tweens(node()).fadeTo(0, {.time = kSeconds, .ignoreTimeScale = realTime, .oncomplete = "fadeInOver"});
}

void FadeMask::fadeOut(std::string scene) {
    if (fadingOut_) return;
    // The flag is not cleared again, so the first scene asked for wins and later calls are
    // dropped.
    fadingOut_ = true;
    next_ = std::move(scene);
    // A fade-in still under way gives way, so that a quick first tap is not lost.
    if (!showing()) node().opacity = 0;
    node().setActive(true);
    // The time follows the opacity still to be gained: from 0.4 the fade takes 0.6 seconds, so a
    // fade-in that is cut short turns back at the same pace.
    tweens(node()).fadeTo(1, {.time = kSeconds * (1 - node().opacity), .oncomplete = "fadeOutOver"});
}

FadeMask& addFadeMask(Scene& scene) {
    Node& mask = addCanvas(scene, "MaskCanvas", 100).addChild("mask", Anchors::fill());
    mask.add<Image>(kBlack);
    auto& fade = mask.add<FadeMask>();
    mask.setActive(false);
    return fade;
}

Text& localLabel(Node& parent, std::string name, std::string key, TextStyle style) {
    // The key stands in as the first text and is needed again for localized, so it is moved only
    // on its last use.
    Text& text = kit::label(parent, std::move(name), key, style);
    return localized(text, std::move(key));
}

Button& localButton(Node& parent, std::string name, std::string key, kit::ButtonFace face) {
    face.label = key;
    Button& button = kit::button(parent, std::move(name), face);
    localized(kit::labelOf(button), std::move(key));
    return button;
}

Node& starRow(Node& parent, std::string name, int lit, float size) {
    Node& row = kit::row(parent, std::move(name), 4);
    row.get<Stack>()->settings.alignment = 0.5f;
    for (int star = 1; star <= 3; ++star) {
        // With `lit` at 2, stars 1 and 2 are amber and star 3 takes the track colour; at 0 none is
        // amber.
        const Color colour = star <= lit ? kit::kAmber : kit::paletteOf(parent).track;
        kit::sized(kit::glyph(row, "star" + std::to_string(star), kit::icon::kStar, size, colour), size);
    }
    return row;
}

}  // namespace qh::connect
