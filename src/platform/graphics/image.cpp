#include "platform/graphics/image.h"

#include "platform/graphics/painter.h"

namespace qh {
namespace {

Rect fitInside(const Rect& rect, Vec2 shape) {
    const Vec2 ratio = rect.size() / shape;
    return Rect::around(rect.center(), shape * std::min(ratio.x, ratio.y));
}

}  // namespace

void Image::paint(Painter& painter) {
    const Rect rect = sprite && keepsAspect && slices.total() == Vec2{0}
                          ? fitInside(painter.rect(), sprite.size())
                          : painter.rect();
    const float sweep = fill == Fill::Radial ? clamp01(fillAmount) : 1;
    painter.box({rect.min + shadow.offset, rect.max + shadow.offset}, {box.radius, 0, shadow.softness},
                shadow.color.withAlpha(shadow.color.a * color.a));
    if (!sprite) return painter.box(filledPart(rect), box, color, sweep);

    Painter part = fillAmount < 1 ? painter.clipped(filledPart(rect)) : painter;
    if (slices.total() == Vec2{0}) return part.sprite(rect, sprite, color, sweep);
    paintSliced(part);
}

Rect Image::filledPart(const Rect& rect) const {
    const float amount = clamp01(fillAmount);
    return {rect.min, rect.at({fill == Fill::FromLeft ? amount : 1, fill == Fill::FromBottom ? amount : 1})};
}

void Image::paintSliced(Painter& painter) const {
    const Rect outer = painter.rect();
    const Rect inner = slices.inside(outer);
    const Rect middle = slices.inside({Vec2{0}, sprite.size()});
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
