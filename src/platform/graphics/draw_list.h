#pragma once

#include <memory>
#include <variant>

#include "platform/base/color.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/typeface.h"

namespace qh {

/// A rectangle with round corners: with a radius of half its size, a circle or a pill.
struct Box {
    float radius = 0;
    /// Above 0, only an outline this thick, inside the rectangle.
    float stroke = 0;
    /// The edge fades over this distance to either side, as a shadow's does.
    float softness = 0;

    bool operator==(const Box&) const = default;
};

/// Text in one face, centred in its rectangle.
struct GlyphRun {
    std::string text;
    Typeface face = Typeface::Medium;
    float size = 0;
    /// Which of the fonts that stand in for the text faces draws it, counted from 1; 0 for `face` itself.
    std::uint16_t fallback = 0;
    /// Shaped right to left, its first character drawn rightmost.
    bool rightToLeft = false;

    bool operator==(const GlyphRun&) const = default;
};

/// Blurs everything drawn before it.
struct Blur {
    bool operator==(const Blur&) const = default;
};

struct DrawList;

/// A node and all below it drawn into one picture of their own, which then turns, moves and fades as one.
/// Drawing the picture again only when what is in it changes spares a wheel that spins, say, all its parts.
struct Layer {
    /// In the picture's own pixels, y down from its top left corner.
    std::shared_ptr<const DrawList> content;

    bool operator==(const Layer& other) const;
};

struct DrawCommand {
    std::variant<Box, Sprite, GlyphRun, Blur, Layer> what;
    Rect rect;
    Color color;
    /// The share of a full turn that shows, clockwise from the top.
    float sweep = 1;
    Affine toPixels;
    /// Pixels per unit to rasterise at. It holds still through a scale animation, so caches do too.
    float density = 1;
    Rect clip;

    bool operator==(const DrawCommand&) const = default;
};

/// All that a frame shows. Equal lists draw equal pictures, which is how a still screen is spared.
struct DrawList {
    Vec2 size{0};
    Color background = kBlack;
    std::vector<DrawCommand> commands;

    bool operator==(const DrawList&) const = default;
};

inline bool Layer::operator==(const Layer& other) const {
    return content == other.content || (content && other.content && *content == *other.content);
}

}  // namespace qh
