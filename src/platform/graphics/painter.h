#pragma once

#include "platform/graphics/stage.h"

namespace qh {

/// Draws for one node, in that node's own space.
class Painter {
public:
    Painter(DrawList& list, const StagedNode& staged) : list_(&list), staged_(staged) {}

    const Rect& rect() const { return staged_.rect; }
    /// What the node and its parents let through, from 0 to 1.
    float opacity() const { return staged_.opacity; }

    void box(const Rect& rect, Box box, Color color, float sweep = 1);
    void sprite(const Rect& rect, const Sprite& sprite, Color tint = kWhite, float sweep = 1);
    void glyphs(const Rect& rect, const GlyphRun& run, Color color);
    /// With round ends.
    void line(Vec2 from, Vec2 to, float width, Color color);
    void blur();
    /// A picture painted at `density()` that fills the rectangle.
    void layer(const Rect& rect, std::shared_ptr<const DrawList> content);

    /// Pixels per unit that the node's drawing is rasterised at.
    float density() const;

    Painter transformed(const Affine& inner) const;
    Painter clipped(const Rect& rect) const;

private:
    void add(DrawCommand command, float overhang);

    DrawList* list_;
    StagedNode staged_;
};

}  // namespace qh
