#pragma once

#include "platform/graphics/draw_list.h"
#include "platform/graphics/graphic.h"
#include "platform/scene/anchors.h"

namespace qh {

/// Fills its node's rectangle with a tinted sprite or, when it has none, with a box.
class Image : public Graphic {
public:
    enum class Fill { FromLeft, FromBottom, Radial };

    struct Shadow {
        Color color = kClear;
        Vec2 offset{0};
        float softness = 0;
    };

    explicit Image(Color fillColor, Box shape = {}) : Graphic(fillColor), box(shape) {}
    explicit Image(Sprite picture, Color tint = kWhite) : Graphic(tint), sprite(std::move(picture)) {}

    Sprite sprite;
    Box box;
    /// Cast by `box`.
    Shadow shadow;
    bool keepsAspect = true;
    /// Edges of the sprite, in its own pixels, that keep their size while the middle stretches.
    Insets slices;
    Fill fill = Fill::FromLeft;
    float fillAmount = 1;

    void paint(Painter& painter) override;

private:
    Rect filledPart(const Rect& rect) const;
    void paintShadow(Painter& painter, const Rect& rect, float sweep) const;
    void paintSliced(Painter& painter) const;
};

}  // namespace qh
