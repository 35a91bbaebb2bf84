#pragma once

#include <initializer_list>
#include <vector>

#include "platform/animation/easing.h"

namespace qh {

/// A value over time, through keys in order of time. It is level before the first and after the last.
class Curve {
public:
    struct Key {
        float time;
        float value;
        /// How the value arrives here from the key before.
        Ease easing = Ease::InOutSine;
    };

    /// From 0 to 1 in one unit of time.
    Curve(Ease easing = Ease::Linear) : keys_{{0, 0}, {1, 1, easing}} {}
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}

    float operator()(float time) const;
    float length() const { return keys_.empty() ? 0 : keys_.back().time; }

private:
    std::vector<Key> keys_;
};

}  // namespace qh
