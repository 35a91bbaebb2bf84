/*
 * Holds the geometric tests that keep the lines of a figure apart. The strictest, crowds, combines
 * the distances and angles at the ends of both lines with the angle of a crossing.
 */
#include "segment.h"

#include <cmath>

#include "games/connect/rules/level.h"

namespace qh::connect {
namespace {

// Positions are rounded to whole units when they are written.
constexpr float kRoundingMargin = 1.5f;
const float kSharpestCornerCosine = std::cos(glm::radians(25.0f));
const float kFlattestCrossingCosine = std::cos(glm::radians(40.0f));

float side(const Segment& line, Vec2 point) {
    const Vec2 along = line.leaving(line.from);
    const Vec2 offset = point - line.from;
    return along.x * offset.y - along.y * offset.x;
}

bool straddles(const Segment& segment, const Segment& line) {
    // The margin below 0 means that an end which merely touches the line does not count as a
    // crossing.
    return side(line, segment.from) * side(line, segment.to) < -0.01f;
}

bool crowdsAnEnd(const Segment& segment, const Segment& other) {
    for (const Vec2 end : {other.from, other.to}) {
        if (segment.endsAt(end)) {
            if (glm::dot(segment.leaving(end), other.leaving(end)) > kSharpestCornerCosine) return true;
            // A shared end has distance 0 and would always fail the tests below, so only its angle
            // counts.
            continue;
        }
        const float toNearerEnd = std::min(glm::distance(end, segment.from), glm::distance(end, segment.to));
        if (toNearerEnd < kNodeSpacing + kRoundingMargin) return true;
        if (segment.distanceTo(end) < kLinkClearance + kRoundingMargin) return true;
    }
    return false;
}

}  // namespace

bool samePlace(Vec2 a, Vec2 b) {
    return glm::dot(a - b, a - b) < 1;
}

float Segment::distanceTo(Vec2 point) const {
    // The two ends must differ, since the squared length is the divisor.
    const Vec2 along = to - from;
    return glm::distance(point,
                         from + along * clamp01(glm::dot(point - from, along) / glm::dot(along, along)));
}

bool Segment::crosses(const Segment& other) const {
    if (endsAt(other.from) || endsAt(other.to)) return false;
    return straddles(*this, other) && straddles(other, *this);
}

bool Segment::crowds(const Segment& other) const {
    if (crowdsAnEnd(*this, other) || crowdsAnEnd(other, *this)) return true;
    // The sign depends only on which end of a line comes first, so it is dropped.
    return crosses(other) &&
           std::abs(glm::dot(leaving(from), other.leaving(other.from))) > kFlattestCrossingCosine;
}

}  // namespace qh::connect
