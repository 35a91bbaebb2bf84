#pragma once

#include <map>

#include "platform/animation/easing.h"
#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/scene/component.h"

namespace qh {

struct Timing {
    float seconds = 0.25f;
    Ease easing = Ease::OutCubic;
    /// Runs on during a pause.
    bool realTime = false;
};

/// Calls `apply` with the eased fraction now and every frame, last of all with exactly 1.
Task tween(Timing timing, std::function<void(float)> apply);

/// Moves its node's properties to new values. A new tween of a property takes over from the one before,
/// whose callback is then not called. On an inactive node the end is reached at once.
class Tweener : public Component {
public:
    using Done = std::function<void()>;

    void moveTo(Vec2 position, Timing timing = {}, Done done = {});
    void scaleTo(Vec2 scale, Timing timing = {}, Done done = {});
    void rotateTo(float degrees, Timing timing = {}, Done done = {});
    void fadeTo(float opacity, Timing timing = {}, Done done = {});
    /// Of the node's first graphic, if it has one.
    void tintTo(Color color, Timing timing = {}, Done done = {});

private:
    template <class T>
    void drive(const Tracked& holder, T& property, T target, Timing timing, Done done);

    std::map<const void*, TaskHandle> running_;
};

Tweener& animate(Node& node);

}  // namespace qh
