/*
 * Blends between the keys on either side of a time, using the later key's easing.
 */
#include "platform/animation/curve.h"

#include "platform/base/geometry.h"

namespace qh {

float Curve::operator()(float time) const {
    if (keys_.empty()) return 0;
    // Finds the first key strictly later than the time, so the divisor below is above 0 even when
    // keys share a time.
    const auto to = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (to == keys_.begin()) return to->value;
    const auto from = to - 1;
    if (to == keys_.end()) return from->value;
    return blend(from->value, to->value, ease(to->easing, (time - from->time) / (to->time - from->time)));
}

}  // namespace qh
