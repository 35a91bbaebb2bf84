/*
 * Scrolls by moving the content node, whose position is the only record of the offset. Drags move
 * it at once and add up their steps; `onUpdate` turns that sum into a velocity, and after release
 * springs back from beyond an end or glides on. `scrollTo` and the wheel stop any glide and stay
 * within the range.
 */
#include "platform/ui/scroll_view.h"

#include <cmath>

#include "platform/scene/clock.h"
#include "platform/scene/node.h"

namespace qh {
namespace {

// Rates are per second.
constexpr float kGlideDecay = 3;
constexpr float kSpringBack = 14;
constexpr float kVelocitySmoothing = 20;
constexpr float kRestingSpeed = 20;
constexpr float kPullBeyondEnd = 0.35f;
constexpr float kUnitsPerNotch = 110;

/// The way that the content moves as the offset grows.
Vec2 forward(Axis axis) {
    // A drag 10 to the left is a step of -10 in x, which this turns into +10 of offset.
    return axis == Axis::Horizontal ? Vec2{-1, 0} : Vec2{0, 1};
}

}  // namespace

ScrollView::ScrollView(Axis axis, Node& content) : axis_(axis), content_(content) {}

void ScrollView::onCreate() {
    node().clipsChildren = true;
}

float ScrollView::offset() const {
    return glm::dot(content_->position, forward(axis_));
}

float ScrollView::range() const {
    return std::max(0.0f, along(axis_, content_->size() - node().size()));
}

void ScrollView::scrollTo(float offset) {
    velocity_ = 0;
    setOffset(std::clamp(offset, 0.0f, range()));
}

bool ScrollView::takesDrag(const Pointer& pointer) {
    const Vec2 travel = glm::abs(pointer.travelIn(node()));
    // Refuses when nothing can scroll or the drag runs mostly across the axis, so an ancestor may
    // take it.
    return range() > 0 && along(axis_, travel) >= across(axis_, travel);
}

void ScrollView::onDragBegin(const Pointer& /*pointer*/) {
    dragging_ = true;
    velocity_ = 0;
    dragBegan.raise();
}

void ScrollView::onDrag(const Pointer& pointer) {
    float step = glm::dot(pointer.stepIn(node()), forward(axis_));
    // The product is positive only when pulling further out: a step of 10 then moves 3.5, while
    // dragging back counts in full.
    if (step * overshoot() > 0) step *= kPullBeyondEnd;
    draggedThisFrame_ += step;
    setOffset(offset() + step);
}

void ScrollView::onDragEnd(const Pointer& /*pointer*/) {
    dragging_ = false;
    if (!inertia) velocity_ = 0;
    dragEnded.raise();
}

bool ScrollView::onWheel(float notches) {
    scrollTo(offset() - notches * kUnitsPerNotch);
    return range() > 0;
}

void ScrollView::onUpdate() {
    const float delta = appClock().realDeltaTime();
    if (delta <= 0) return;
    // Several drag steps may fall in one frame. A pointer held still adds none, so the velocity
    // fades and letting go then starts no flick.
    const float dragged = std::exchange(draggedThisFrame_, 0);
    if (dragging_) {
        velocity_ = blend(velocity_, dragged / delta, clamp01(kVelocitySmoothing * delta));
    } else if (const float beyond = overshoot(); beyond != 0) {
        velocity_ = 0;
        const float end = beyond < 0 ? 0 : range();
        // The exponential makes the spring independent of the frame rate but never quite reaches
        // the end, hence the snap within half a unit.
        setOffset(std::abs(beyond) < 0.5f ? end : end + beyond * std::exp(-kSpringBack * delta));
    } else if (std::abs(velocity_) > kRestingSpeed) {
        setOffset(offset() + velocity_ * delta);
        velocity_ *= std::exp(-kGlideDecay * delta);
    }
}

void ScrollView::setOffset(float offset) {
    content_->position = forward(axis_) * offset;
}

float ScrollView::overshoot() const {
    return offset() - std::clamp(offset(), 0.0f, range());
}

}  // namespace qh
