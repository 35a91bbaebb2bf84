#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/component.h"

namespace qh::balls {

/// The dotted line of the aim, along its node's x axis, fading with distance. It ends where it would
/// leave the field.
class AimGuide : public Component {
public:
    int dots = 14;
    float spacing = 0.42f;
    float radius = 0.05f;
    /// In the world; empty for no bound.
    Rect field;

    void paint(Painter& painter) override;
};

}  // namespace qh::balls
