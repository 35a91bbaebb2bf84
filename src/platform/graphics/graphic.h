#pragma once

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace qh {

/// A component that draws in a colour, on a canvas or in the world.
class Graphic : public Component {
public:
    explicit Graphic(Color initial) : color(initial) {}

    Color color;
};

}  // namespace qh
