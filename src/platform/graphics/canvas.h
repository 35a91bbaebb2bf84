#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/component.h"

namespace qh {

/// Makes a top-level node cover the window, in units that keep a screen's proportions at any size.
class Canvas : public Component {
public:
    /// At least 540 by 960, or 960 by 540 in landscape. A window of another shape adds to one side.
    static Vec2 size();
    static bool landscape();
    static Affine toPixels();

protected:
    void onEnable() override { onLayout(); }
    void onLayout() override;
};

Node& addCanvas(Scene& scene, std::string name = "Canvas", int sortingOrder = 0);

}  // namespace qh
