#pragma once

#include "platform/base/geometry.h"

namespace qh {

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets all(float each) { return {each, each, each, each}; }
    static constexpr Insets symmetric(float sides, float ends) { return {sides, ends, sides, ends}; }

    Vec2 total() const { return {left + right, top + bottom}; }
    Rect inside(const Rect& rect) const {
        return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}};
    }
};

/// Where a node's rectangle rests in its parent's: each corner is a fraction of the parent plus an offset.
struct Anchors {
    Rect fractions{Vec2{0.5f}, Vec2{0.5f}};
    Rect offsets;

    static Anchors fill(Insets insets = {}) { return {{Vec2{0}, Vec2{1}}, insets.inside({})}; }
    static Anchors centered(Vec2 size) { return pinned(Vec2{0.5f}, size); }
    /// A fixed size, flush with that point of the parent ((0, 1) is the top left), then moved by `shift`.
    static Anchors pinned(Vec2 point, Vec2 size, Vec2 shift = Vec2{0}) {
        return {{point, point}, {shift - size * point, shift + size * (1.0f - point)}};
    }
    /// A strip along the top edge; the bottom inset is unused.
    static Anchors top(float height, Insets insets = {}) {
        return {{{0, 1}, {1, 1}}, {{insets.left, -insets.top - height}, {-insets.right, -insets.top}}};
    }
    /// A strip along the bottom edge; the top inset is unused.
    static Anchors bottom(float height, Insets insets = {}) {
        return {{{0, 0}, {1, 0}}, {{insets.left, insets.bottom}, {-insets.right, insets.bottom + height}}};
    }
    /// Exactly `rect`, given in the same space as the parent's rectangle.
    static Anchors exactly(const Rect& rect, const Rect& parent) {
        return {{}, {rect.min - parent.min, rect.max - parent.min}};
    }

    Rect resolve(const Rect& parent) const {
        const Vec2 low = parent.at(fractions.min) + offsets.min;
        return {low, glm::max(low, parent.at(fractions.max) + offsets.max)};
    }
};

}  // namespace qh
