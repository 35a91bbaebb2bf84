/*
 * Builds and inverts transforms of the plane, and steps and turns points and numbers. A transform
 * maps a point to origin + xAxis * x + yAxis * y, the form that the inverse and the bounds rest
 * on.
 */
#include "platform/base/geometry.h"

#include <cmath>

namespace qh {

Affine Affine::from(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 along = degrees == 0 ? Vec2{1, 0} : directionOf(degrees);
    return {along * scale.x, Vec2{-along.y, along.x} * scale.y, position};
}

Affine Affine::inverse() const {
    const float area = determinant();
    if (area == 0) return {Vec2{0}, Vec2{0}, Vec2{0}};
    Affine result{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area};
    // Needs the inverted axes: scaling by 2 with the origin at (6, 0) inverts to scaling by 0.5
    // with it at (-3, 0).
    result.origin = -result.direction(origin);
    return result;
}

Rect Affine::bounds(const Rect& rect) const {
    const Vec2 size = rect.size();
    // Absolute values add up the reach of both sides: a 4 by 2 rectangle turned by 90 degrees gets
    // bounds of 2 by 4.
    return Rect::around(*this * rect.center(), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
}

Vec2 moveTowards(Vec2 from, Vec2 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : blend(from, to, maxDistance / distance);
}

float moveTowards(float from, float to, float maxDistance) {
    return std::abs(to - from) <= maxDistance ? to : from + std::copysign(maxDistance, to - from);
}

Vec2 directionOf(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float angleOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

}  // namespace qh
