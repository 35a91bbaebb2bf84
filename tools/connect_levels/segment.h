#pragma once

#include "platform/base/geometry.h"

namespace qh::connect {

bool samePlace(Vec2 a, Vec2 b);

struct Segment {
    Vec2 from;
    Vec2 to;

    float length() const { return glm::distance(from, to); }
    Vec2 middle() const { return (from + to) / 2.0f; }
    bool endsAt(Vec2 point) const { return samePlace(from, point) || samePlace(to, point); }
    bool sameAs(const Segment& other) const { return endsAt(other.from) && endsAt(other.to); }
    /// The unit vector along the segment, away from one of its ends.
    Vec2 leaving(Vec2 end) const { return glm::normalize(middle() - end); }
    float distanceTo(Vec2 point) const;
    bool crosses(const Segment& other) const;
    /// Whether a finger or an eye could confuse the two as links of one level.
    bool crowds(const Segment& other) const;
};

}  // namespace qh::connect
