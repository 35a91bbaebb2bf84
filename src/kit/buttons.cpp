/*
 * Builds the kit's buttons from a node, an optional surface, a label or icon, and a
 * ControlFeedback that shows their state. The surface comes first, as it decides the colour of
 * what stands on it. From then on ControlFeedback follows the Control on its node by itself: it
 * eases the press in onUpdate(), dims in onLayout(), and draws the tint and the focus ring in
 * paint().
 */
#include "kit/buttons.h"

#include "platform/base/strings.h"
#include "platform/graphics/painter.h"
#include "platform/scene/clock.h"

namespace qh::kit {
namespace {

constexpr float kPressSeconds = 0.07f;
constexpr float kFocusRingWidth = 3;
constexpr Insets kLabelPadding = Insets::symmetric(10, 4);

/// Returns the colour for what stands on the surface.
Color addSurface(Node& node, Emphasis emphasis) {
    switch (emphasis) {
        case Emphasis::Primary: node.add<Image>(kAmber, Box{kRadius}); return kInk;
        case Emphasis::Strong:
            node.add<Image>(paletteOf(node).text, Box{kRadius});
            return paletteOf(node).page;
        case Emphasis::Secondary: raise(node); break;
        case Emphasis::Plain: break;
    }
    return paletteOf(node).text;
}

/// Centres an icon and a label as a pair.
void arrangePair(const Node& button, Text& icon, Text& text) {
    constexpr float kSpace = 8;
    const Rect outer = button.rect();
    const Rect room = kLabelPadding.inside(outer);
    const float textWidth = typesetter().width(decodeUtf8(text.text), text.style.face) * text.style.size;
    // With an icon of 26 and text 80 wide on a button 200 wide, the pair takes 26 + 8 + 80 + 1 =
    // 115 of the 180 inside the padding. It runs from 42.5 to 157.5 and the text starts at 76.5,
    // in a box one unit wider than measured. A pair too wide for the room is cut to it, at the
    // text's expense.
    const float width =
        std::min(icon.style.size + (text.text.empty() ? 0 : kSpace + textWidth + 1), room.size().x);
    const Rect pair = Rect::around(room.center(), {width, room.size().y});
    const float divide = pair.min.x + icon.style.size;
    icon.node().anchors = Anchors::exactly({pair.min, {divide, pair.max.y}}, outer);
    text.node().anchors = Anchors::exactly({{divide + kSpace, pair.min.y}, pair.max}, outer);
}

}  // namespace

// Scale and opacity are written only when the state changes, which leaves them free for animations.
void ControlFeedback::onUpdate() {
    const float before = press_;
    // A frame of 0.0175 s moves press_ by a quarter, so a full press takes four such frames, and
    // letting go takes as many back.
    press_ = moveTowards(press_, node().get<Control>()->pressed() ? 1 : 0,
                         appClock().realDeltaTime() / kPressSeconds);
    if (press_ != before && pressedScale != 1) node().scale = Vec2{blend(1.0f, pressedScale, press_)};
}

void ControlFeedback::onLayout() {
    const bool dimmed = !node().get<Control>()->interactable && disabledOpacity < 1;
    // dimmed_ starts false, so a control that is never disabled never has its opacity written
    // here.
    if (std::exchange(dimmed_, dimmed) != dimmed) node().opacity = dimmed ? disabledOpacity : 1;
}

void ControlFeedback::paint(Painter& painter) {
    painter.box(painter.rect(), {radius}, kMuted.withAlpha(0.22f * press_));
    if (!node().get<Control>()->focused()) return;
    const Color ring = paletteOf(node()).text == kInk ? kBlue : kAmber;
    painter.box(painter.rect().grown(kFocusRingWidth), {radius + kFocusRingWidth, kFocusRingWidth}, ring);
}

Button& button(Node& parent, std::string name, const ButtonFace& face) {
    Node& node = area(parent, std::move(name));
    const Color color = addSurface(node, face.emphasis);
    auto& made = node.add<Button>();
    node.add<ControlFeedback>();

    Text& text = label(node, "Text", face.label, face.style, color);
    text.node().anchors = Anchors::fill(kLabelPadding);
    if (face.emphasis == Emphasis::Primary) text.style.face = Typeface::Bold;
    if (!face.icon.empty()) {
        Text& icon = glyph(node, "Icon", face.icon, face.style.size * 1.3f, color);
        // Runs at layout, so it measures the label as it then is, with the bold face set above or
        // a text changed later.
        node.add<CustomLayout>([&icon, &text](Node& self) { arrangePair(self, icon, text); });
    }
    return made;
}

Button& iconButton(Node& parent, std::string name, std::string icon) {
    Node& node = sized(area(parent, std::move(name)), kSmallestButton);
    auto& made = node.add<Button>();
    node.add<ControlFeedback>(kSmallestButton / 2);
    glyph(node, "Icon", std::move(icon), 32, paletteOf(node).text);
    return made;
}

Text& labelOf(const Button& button) {
    // button() adds the label before the icon, and this relies on finding it first. On an icon
    // button it finds the glyph.
    return *Handle(button.node().getInChildren<Text>());
}

}  // namespace qh::kit
