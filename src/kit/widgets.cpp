/*
 * Builds interface pieces out of nodes and components. The builders start from area, which adds a
 * filling child; rows and columns put a Stack on it, and sized records a child's length in an
 * Extent. Default colours are read from paletteOf while building, so a Themed has to be in place
 * before the widgets that should follow it are made.
 */
#include "kit/widgets.h"

#include "platform/scene/scene.h"
#include "platform/storage/resources.h"
#include "platform/ui/scroll_view.h"

namespace qh::kit {
namespace {

constexpr Image::Shadow kSoftShadow{kInk.withAlpha(0.13f), {0, -2}, 6};

Node& stack(Node& parent, std::string name, Stack::Settings settings) {
    return area(parent, std::move(name)).add<Stack>(settings).node();
}

/// Keeps its text's height as the node's length.
class FitsText : public Component {
protected:
    // Expects a Text and an Extent on its node, which paragraph provides before adding this
    // component.
    void onLayout() override {
        const Text& text = *node().get<Text>();
        const float width = node().size().x;
        // The code below asks for another layout, so an unchanged width and text must stop here,
        // or layout would keep requesting itself.
        if (width == width_ && text.text == text_) return;
        width_ = width;
        text_ = text.text;
        // A quarter of the font size is added to the measured height: 5.5 for a size of 22.
        node().get<Extent>()->length = text.heightAt(width) + text.style.size / 4;
        scene().layOutAgain();
    }

private:
    // No real width is -1, so the first layout measures even an empty text.
    float width_ = -1;
    std::string text_;
};

}  // namespace

Node& area(Node& parent, std::string name) {
    return parent.addChild(std::move(name), Anchors::fill());
}

Node& row(Node& parent, std::string name, float gap, Insets padding) {
    return stack(parent, std::move(name), {Axis::Horizontal, gap, padding});
}

Node& column(Node& parent, std::string name, float gap, Insets padding) {
    return stack(parent, std::move(name), {Axis::Vertical, gap, padding});
}

Node& sized(Node& node, float length, float share) {
    // An Extent already present is reused, so sizing a node again replaces its length and share.
    Extent& extent = node.get<Extent>() ? *node.get<Extent>() : node.add<Extent>(length);
    extent.length = length;
    extent.share = share;
    return node;
}

Text& label(Node& parent, std::string name, std::string text, TextStyle style) {
    return label(parent, std::move(name), std::move(text), style, paletteOf(parent).text);
}

Text& label(Node& parent, std::string name, std::string text, TextStyle style, Color color) {
    return area(parent, std::move(name)).add<Text>(std::move(text), style, color);
}

Text& paragraph(Node& parent, std::string name, std::string text, TextStyle style) {
    // The font size is only a provisional length. Calling sized also creates the Extent that
    // FitsText writes to.
    Text& made = sized(label(parent, std::move(name), std::move(text), style), style.size);
    made.node().add<FitsText>();
    return made;
}

Text& glyph(Node& parent, std::string name, std::string symbol, float size, Color color) {
    return label(parent, std::move(name), std::move(symbol),
                 {.size = size, .wraps = false, .smallestScale = 0.2f}, color);
}

Image& picture(Node& parent, std::string name, std::string_view resource) {
    return area(parent, std::move(name)).add<Image>(resources().sprite(resource));
}

Image& raise(Node& node, float radius) {
    const Palette& palette = paletteOf(node);
    auto& surface = node.add<Image>(palette.raised, Box{radius});
    if (palette.castsShadows) surface.shadow = kSoftShadow;
    return surface;
}

Node& card(Node& parent, std::string name, float gap, Insets padding) {
    Node& node = column(parent, std::move(name), gap, padding);
    // This runs before the Themed is added, so the shadow follows the surface around the card,
    // while widgets put inside later get kOnCard.
    raise(node, kCardRadius).color = kCard;
    node.add<Themed>(kOnCard);
    return node;
}

Text& statTile(Node& parent, std::string name, std::string caption, std::string figure) {
    Node& tile = column(parent, std::move(name), 0, Insets::symmetric(8, 8));
    raise(tile);
    sized(label(tile, "Caption", std::move(caption), kCaption, paletteOf(tile).muted), 0, 2);
    return sized(label(tile, "Text", std::move(figure), kFigure), 0, 3);
}

Image& progressBar(Node& parent, std::string name, Color color) {
    constexpr float kThickness = 14;
    // Track and filling share one strip, 14 thick and centred at mid-height across the full width,
    // so the filling can be read as a share of the track.
    const Anchors across{{{0, 0.5f}, {1, 0.5f}}, Rect::around(Vec2{0}, {0, kThickness})};
    Node& node = area(parent, std::move(name));
    node.addChild("Track", across).add<Image>(paletteOf(parent).track, Box{kThickness});
    return node.addChild("Bar", across).add<Image>(color, Box{kThickness});
}

Node& scrollList(Node& parent, std::string name, float gap, Insets padding) {
    Node& view = area(parent, std::move(name));
    Node& content = stack(view, "Content", {.gap = gap, .padding = padding, .fitsContent = true});
    // Pinned to the top instead of filling the view, because with fitsContent the height comes
    // from the children and may exceed the view's.
    content.anchors = Anchors::top(0);
    view.add<ScrollView>(Axis::Vertical, content);
    return content;
}

}  // namespace qh::kit
