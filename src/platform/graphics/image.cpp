/*
 * Draws a shadow and then a box or sprite over the node's rectangle, all through the Painter. A
 * linear fill narrows the rectangle or clips the sprite, while a radial one becomes a sweep.
 * Sprites with slices go through a grid of nine cells.
 */
#include "platform/graphics/image.h"

#include "platform/graphics/painter.h"

namespace qh {
namespace {

Rect fitInside(const Rect& rect, Vec2 shape) {
    // A square shape of 50 in a rectangle of 200 by 100 has ratios 4 and 2, so it is drawn at 100
    // by 100, centred.
    const Vec2 ratio = rect.size() / shape;
    return Rect::around(rect.center(), shape * std::min(ratio.x, ratio.y));
}

}  // namespace

void Image::paint(Painter& painter) {
    const Rect rect = sprite && keepsAspect && slices.total() == Vec2{0}
                          ? fitInside(painter.rect(), sprite.size())
                          : painter.rect();
    const float sweep = fill == Fill::Radial ? clamp01(fillAmount) : 1;
    paintShadow(painter, rect, sweep);
    // A box is drawn at its filled size, so its round corners move with the fill. A sprite keeps
    // its full size and is uncovered by a clip instead.
    if (!sprite) return painter.box(filledPart(rect), box, color, sweep);

    Painter part = fillAmount < 1 ? painter.clipped(filledPart(rect)) : painter;
    if (slices.total() == Vec2{0}) return part.sprite(rect, sprite, color, sweep);
    paintSliced(part);
}

void Image::paintShadow(Painter& painter, const Rect& rect, float sweep) const {
    const Rect cast{rect.min + shadow.offset, rect.max + shadow.offset};
    const Box soft{box.radius, 0, shadow.softness};
    const Color tone = shadow.color.withAlpha(shadow.color.a * color.a);
    // A sprite may have clear pixels, and a faded, partly filled or outlined box lets the shadow
    // through, so the shortcut needs a full, opaque box.
    const bool covered =
        !sprite && color.a * painter.opacity() >= 1 && sweep >= 1 && fillAmount >= 1 && box.stroke == 0;
    // Inset by the radius to leave out the corners, where the shadow shows. A pill 60 high with
    // radius 30 leaves no height, and its shadow is drawn whole.
    const Rect hidden = Insets::all(box.radius).inside(rect);
    if (!covered || hidden.size().x <= 0 || hidden.size().y <= 0 || tone.a <= 0) {
        painter.box(cast, soft, tone);
        return;
    }
    // An opaque box hides the middle of its own shadow, so only the strips around it are drawn.
    const Rect around = cast.grown(shadow.softness);
    // The strips meet without overlapping, since a translucent shadow drawn twice would show
    // darker there.
    const std::array strips{
        Rect{{around.min.x, hidden.max.y}, around.max},
        Rect{around.min, {around.max.x, hidden.min.y}},
        Rect{{around.min.x, hidden.min.y}, {hidden.min.x, hidden.max.y}},
        Rect{{hidden.max.x, hidden.min.y}, {around.max.x, hidden.max.y}},
    };
    for (const Rect& strip : strips) {
        // A large offset can turn a strip inside out, as when the shadow starts to the right of
        // the hidden part's left edge.
        if (strip.size().x > 0 && strip.size().y > 0) painter.clipped(strip).box(cast, soft, tone);
    }
}

Rect Image::filledPart(const Rect& rect) const {
    const float amount = clamp01(fillAmount);
    return {rect.min, rect.at({fill == Fill::FromLeft ? amount : 1, fill == Fill::FromBottom ? amount : 1})};
}

void Image::paintSliced(Painter& painter) const {
    const Rect outer = painter.rect();
    const Rect inner = slices.inside(outer);
    const Rect middle = slices.inside({Vec2{0}, sprite.size()});
    // Four grid lines on each axis, in node units and as shares of the sprite. A sprite 30 wide
    // with side slices of 10, drawn 100 wide, has lines at 0, 10, 90, 100 and at 0, 1/3, 2/3, 1.
    const std::array to{outer.min, inner.min, inner.max, outer.max};
    const std::array from{Vec2{0}, middle.min / sprite.size(), middle.max / sprite.size(), Vec2{1}};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            painter.sprite(cell(to), sprite.cut(cell(from)), color);
        }
    }
}

}  // namespace qh
