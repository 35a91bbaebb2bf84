#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>

namespace qh {

using Vec2 = glm::vec2;

/// An upright rectangle between two corners.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) / 2.0f; }
    /// The point at a fraction of each side: (0, 0) is `min` and (1, 1) is `max`.
    Vec2 at(Vec2 fraction) const { return min + size() * fraction; }
    bool empty() const { return !(max.x > min.x && max.y > min.y); }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool overlaps(const Rect& other) const { return !intersection(other).empty(); }
    Rect intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    Rect grown(float margin) const { return {min - margin, max + margin}; }

    bool operator==(const Rect&) const = default;
};

/// Scale, rotation and translation in the plane.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    /// Scales first, then turns counter-clockwise, then moves.
    static Affine from(Vec2 position, float degrees, Vec2 scale);

    Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 operator*(Vec2 point) const { return origin + direction(point); }
    Affine operator*(const Affine& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), *this * inner.origin};
    }
    float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// A transform that has collapsed to a line or a point inverts to one that maps everything to zero.
    Affine inverse() const;
    Vec2 scale() const { return {glm::length(xAxis), glm::length(yAxis)}; }
    /// The smallest upright rectangle around the transformed one.
    Rect bounds(const Rect& rect) const;

    bool operator==(const Affine&) const = default;
};

/// `from` at 0 and `to` at 1, carrying on beyond both.
template <class T>
T blend(T from, T to, float t) {
    return from + (to - from) * t;
}

inline float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// A step of at most `maxDistance` that lands exactly on the target once it is in reach.
Vec2 moveTowards(Vec2 from, Vec2 to, float maxDistance);
float moveTowards(float from, float to, float maxDistance);

/// Angles are in degrees, counter-clockwise from the x axis.
Vec2 directionOf(float degrees);
float angleOf(Vec2 direction);

}  // namespace qh
