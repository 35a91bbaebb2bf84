/*
 * Builds switches, choices, sliders and text fields by pairing a platform control with the images
 * and texts that show it. In the first three the control holds the state, and a CustomLayout reads
 * it back to set positions and colours, so a value changed from code shows just as a tapped one
 * does. Those layouts capture references to the control and to nodes of the same tree, which
 * therefore have to stay together.
 */
#include "kit/fields.h"

#include "platform/scene/clock.h"

namespace qh::kit {
namespace {

constexpr Vec2 kSwitchSize{64, 36};
constexpr float kKnobSize = 28;
constexpr float kKnobSpeed = 200;
constexpr float kHandleSize = 36;

}  // namespace

Toggle& toggle(Node& parent, std::string name, std::string text, bool on) {
    Node& node = area(parent, std::move(name));
    auto& made = node.add<Toggle>(on);
    node.add<ControlFeedback>().pressedScale = 1;
    label(node, "Text", std::move(text), aligned(kBody, align::kLeft)).node().anchors =
        Anchors::fill({.left = 4, .right = kSwitchSize.x + kWideGap});

    auto& track = node.addChild("Switch", Anchors::pinned(align::kRight, kSwitchSize, {-4, 0}))
                      .add<Image>(kTeal, Box{kSwitchSize.y});
    Node& knob = track.node().addChild("Knob", Anchors::centered(Vec2{kKnobSize}));
    knob.add<Image>(kWhite, Box{kKnobSize});
    // (64 - 36) / 2 = 14 to either side of the middle; at kKnobSpeed the 28 between the ends take
    // 0.14 s.
    constexpr float kThrow = (kSwitchSize.x - kSwitchSize.y) / 2;
    // Placed at its end from the start, so a switch that is on does not slide there when first
    // shown.
    knob.position.x = on ? kThrow : -kThrow;
    knob.add<CustomLayout>([&made, &track](Node& self) {
        self.position.x = moveTowards(self.position.x, made.isOn() ? kThrow : -kThrow,
                                      kKnobSpeed * appClock().realDeltaTime());
        // The colour follows the knob and not the state: -14 gives 0, the middle 0.5 and 14 gives
        // 1, so both arrive together.
        track.color = blend(kMutedOnInk, kTeal, 0.5f + self.position.x / (2 * kThrow));
    });
    return made;
}

Toggle& choice(Node& parent, std::string name, std::string text, bool on) {
    Node& node = area(parent, std::move(name));
    Image& surface = raise(node);
    auto& made = node.add<Toggle>(on);
    made.group = parent;
    node.add<ControlFeedback>();
    Text& caption = label(node, "Text", std::move(text), kLabel);
    caption.node().anchors = Anchors::fill(Insets::symmetric(8, 4));
    node.add<CustomLayout>([&made, &surface, &caption](Node& self) {
        surface.color = made.isOn() ? kTeal : paletteOf(self).raised;
        caption.color = made.isOn() ? kWhite : paletteOf(self).text;
    });
    return made;
}

Slider& slider(Node& parent, std::string name, Slider::Settings settings) {
    // Replaces what the caller set. Half a handle at either end, here 18, keeps the handle within
    // the bar.
    settings.endMargin = kHandleSize / 2;
    Image& bar = progressBar(parent, std::move(name));
    Node& node = *bar.node().parent();
    auto& made = node.add<Slider>(settings);
    node.add<ControlFeedback>().pressedScale = 1;

    Node& travel = node.addChild("HandleSlideArea", Anchors::fill(Insets::symmetric(settings.endMargin, 0)));
    Node& handle = travel.addChild("Handle");
    handle.add<Image>(kTeal, Box{kHandleSize});
    handle.addChild("Dot", Anchors::centered(Vec2{kHandleSize / 2.5f})).add<Image>(kWhite, Box{kHandleSize});
    node.add<CustomLayout>([&made, &bar, &travel, &handle](Node& /*self*/) {
        bar.fillAmount = made.fraction();
        handle.anchors = Anchors::centered(Vec2{kHandleSize});
        // Measured from the middle of the travel: a fraction of 0.25 over 200 units puts the
        // handle at -50.
        handle.position.x = (made.fraction() - 0.5f) * travel.size().x;
    });
    return made;
}

TextInput& textField(Node& parent, std::string name, std::string placeholder, TextInput::Settings settings) {
    constexpr TextStyle kTyped{.size = 24, .alignment = align::kLeft, .wraps = false, .smallestScale = 1};
    const Anchors inside = Anchors::fill(Insets::symmetric(kWideGap, 0));

    Node& node = area(parent, std::move(name));
    // Typed text neither wraps nor shrinks, so a long entry runs past the field and has to be
    // clipped.
    node.clipsChildren = true;
    raise(node);
    Text& hint = label(node, "Placeholder", std::move(placeholder), aligned(kBody, align::kLeft),
                       paletteOf(node).muted);
    Text& typed = label(node, "Text", "", kTyped);
    hint.node().anchors = typed.node().anchors = inside;

    auto& made = node.add<TextInput>(typed, std::move(settings));
    made.placeholder = hint.node();
    node.add<ControlFeedback>().pressedScale = 1;
    return made;
}

}  // namespace qh::kit
