#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/component.h"

namespace qh {

struct Pointer {
    Vec2 pixel{0};
    Vec2 pressPixel{0};
    Vec2 previousPixel{0};

    // In a node's own space.
    Vec2 in(const Node& node) const;
    Vec2 stepIn(const Node& node) const;
    Vec2 travelIn(const Node& node) const;
};

/// Takes the pointer over its node's rectangle. As it stands it only shields what is drawn beneath;
/// graphics alone never do.
class PointerTarget : public Component {
public:
    virtual void onPress(const Pointer& /*pointer*/) {}
    /// The press is over: let go, or turned into another target's drag.
    virtual void onRelease(const Pointer& /*pointer*/) {}
    /// Let go over this target, and never a drag.
    virtual void onTap(const Pointer& /*pointer*/) {}

    /// Asked of the pressed target and then of its ancestors, once the pointer has travelled far enough.
    virtual bool takesDrag(const Pointer& /*pointer*/) { return false; }
    virtual void onDragBegin(const Pointer& /*pointer*/) {}
    virtual void onDrag(const Pointer& /*pointer*/) {}
    virtual void onDragEnd(const Pointer& /*pointer*/) {}

    /// Returns false to pass it on to the ancestors.
    virtual bool onWheel(float /*notches*/) { return false; }
};

}  // namespace qh
