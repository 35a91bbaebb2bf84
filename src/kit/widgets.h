#pragma once

#include "kit/icons.h"
#include "kit/theme.h"
#include "platform/graphics/image.h"
#include "platform/graphics/text.h"
#include "platform/scene/node.h"
#include "platform/ui/layout.h"

// Each of these adds a child that fills its parent, until a layout or new anchors say otherwise.
namespace qh::kit {

Node& area(Node& parent, std::string name);
Node& row(Node& parent, std::string name, float gap = kGap, Insets padding = {});
Node& column(Node& parent, std::string name, float gap = kGap, Insets padding = {});

/// Sets the length of a node, or of a component's node, in its row or column.
Node& sized(Node& node, float length, float share = 0);
template <std::derived_from<Component> T>
T& sized(T& component, float length, float share = 0) {
    sized(component.node(), length, share);
    return component;
}

/// In the palette's text colour, unless given another.
Text& label(Node& parent, std::string name, std::string text, TextStyle style = kBody);
Text& label(Node& parent, std::string name, std::string text, TextStyle style, Color color);
/// For a column: as high as its text needs.
Text& paragraph(Node& parent, std::string name, std::string text, TextStyle style = kBody);
/// An icon or an emoji.
Text& glyph(Node& parent, std::string name, std::string symbol, float size, Color color = kWhite);
Image& picture(Node& parent, std::string name, std::string_view resource);

/// Gives a node the palette's raised surface.
Image& raise(Node& node, float radius = kRadius);
/// A white card that is a column.
Node& card(Node& parent, std::string name, float gap = kGap, Insets padding = Insets::all(20));

/// A caption over a figure. Returns the figure, whose node is "Text".
Text& statTile(Node& parent, std::string name, std::string caption, std::string figure = "0");
/// Returns the filling, whose node is "Bar": set its `fillAmount`.
Image& progressBar(Node& parent, std::string name, Color color = kTeal);
/// A ScrollView of a column whose children have lengths. Returns that column, which is "Content".
Node& scrollList(Node& parent, std::string name, float gap = kGap, Insets padding = {});

}  // namespace qh::kit
