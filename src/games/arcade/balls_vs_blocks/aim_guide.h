#pragma once

#include "platform/scene/component.h"

namespace qh::balls {

/// The dotted line of the aim, along its node's x axis, fading with distance.
class AimGuide : public Component {
public:
    int dots = 14;
    float spacing = 0.42f;
    float radius = 0.05f;

    void paint(Painter& painter) override;
};

}  // namespace qh::balls
