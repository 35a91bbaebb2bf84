#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/component.h"

namespace qh {

/// Shows the world, which is every top-level node that is not a canvas, centred on its own top-level node.
class Camera : public Component {
public:
    /// Half the height that is always in view, in world units.
    float orthographicSize = 5;
    /// The width that is always in view; a narrower viewport shows more height instead.
    float minimumWidth = 0;
    /// A node on a canvas to draw inside. Without one, the whole window.
    Handle<Node> viewport;
    bool blurred = false;

    Rect pixelViewport() const;
    Affine toPixels() const;
    Vec2 toWorld(Vec2 pixel) const { return toPixels().inverse() * pixel; }
    Rect visibleWorld() const { return toPixels().inverse().bounds(pixelViewport()); }

    void paint(Painter& painter) override;
};

}  // namespace qh
