/*
 * Keeps a page index and eases the content's offset towards that page's place. A drag suspends the
 * easing and moves the content directly; its release picks an index, and the updates that follow
 * close the gap until the page rests. Layout spaces the pages one view length apart, so index
 * times page length is the offset on which dragging, easing and layout agree.
 */
#include "kit/snap_pager.h"

#include <algorithm>

#include "platform/scene/clock.h"

namespace qh::kit {

int ScrollSnapRect::pageCount() const {
    return static_cast<int>(content_->children().size());
}

float ScrollSnapRect::pageLength() const {
    return along(settings_.axis, node().size());
}

float ScrollSnapRect::offset() const {
    // Horizontal positions run against the offset: with pages 400 wide, page 2 rests at x = -800,
    // which is offset 800.
    return settings_.axis == Axis::Horizontal ? -content_->position.x : content_->position.y;
}

void ScrollSnapRect::setOffset(float value) {
    if (settings_.axis == Axis::Horizontal)
        content_->position.x = -value;
    else
        content_->position.y = value;
}

void ScrollSnapRect::setPage(int page) {
    // The inner max keeps the upper bound at 0 when there are no pages, as clamp needs bounds in
    // order.
    page_ = std::clamp(page, 0, std::max(0, pageCount() - 1));
    snapping_ = true;
}

void ScrollSnapRect::onStart() {
    page_ = std::clamp(settings_.startingPage, 0, std::max(0, pageCount() - 1));
    onLayout();
    setOffset(static_cast<float>(page_) * pageLength());
}

bool ScrollSnapRect::takesDrag(const Pointer& pointer) {
    const Vec2 travel = pointer.travelIn(node());
    return std::abs(along(settings_.axis, travel)) >= std::abs(across(settings_.axis, travel));
}

void ScrollSnapRect::onDragBegin(const Pointer& /*pointer*/) {
    dragging_ = true;
    snapping_ = false;
    dragStart_ = appClock().realTime();
    dragStartOffset_ = offset();
}

void ScrollSnapRect::onDrag(const Pointer& pointer) {
    const float step = along(settings_.axis, pointer.stepIn(node()));
    // Content follows the finger: dragging left (or up) brings later pages in.
    const float direction = settings_.axis == Axis::Horizontal ? -1.0f : 1.0f;
    const float last = static_cast<float>(std::max(0, pageCount() - 1)) * pageLength();
    // A drag may pass either end by a third of a page: three pages of 300 allow offsets from -100
    // to 700.
    setOffset(std::clamp(offset() + direction * step, -pageLength() / 3, last + pageLength() / 3));
}

void ScrollSnapRect::onDragEnd(const Pointer& /*pointer*/) {
    dragging_ = false;
    const float moved = offset() - dragStartOffset_;
    // With the default settings and pages of 400, dragging 150 on from page 1 within 0.2 s turns
    // to page 2. Done slowly, the same drag rounds 550 / 400 = 1.375 back to page 1.
    const bool fast = appClock().realTime() - dragStart_ < settings_.fastSwipeThresholdTime &&
                      std::abs(moved) > settings_.fastSwipeThresholdDistance &&
                      std::abs(moved) < pageLength();
    if (fast)
        setPage(page_ + (moved > 0 ? 1 : -1));
    else
        setPage(static_cast<int>(std::lround(offset() / std::max(1.0f, pageLength()))));
}

void ScrollSnapRect::onUpdate() {
    if (RightArrow) RightArrow->setActive(page_ < pageCount() - 1);
    if (LeftArrow) LeftArrow->setActive(page_ > 0);
    if (!snapping_ || dragging_) return;
    const float target = static_cast<float>(page_) * pageLength();
    // The cap stops a long frame from overshooting: at rate 10, a frame of 0.1 s or more lands on
    // the target.
    const float now =
        blend(offset(), target, std::min(settings_.decelerationRate * appClock().realDeltaTime(), 1.0f));
    // Steps cover only a share of the gap, so within half a unit the content is placed exactly and
    // the easing ends.
    if ((now - target) * (now - target) < 0.25f) {
        setOffset(target);
        snapping_ = false;
    } else {
        setOffset(now);
    }
}

void ScrollSnapRect::onLayout() {
    const Vec2 size = node().size();
    content_->anchors = Anchors::fill();
    const auto pages = content_->children();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const Vec2 shift = settings_.axis == Axis::Horizontal ? Vec2{size.x * static_cast<float>(i), 0}
                                                              : Vec2{0, -size.y * static_cast<float>(i)};
        pages[i]->anchors = {{Vec2{0}, Vec2{1}}, {shift, shift}};
    }
    // A new size moves every page's place, so a resting page is put back; a drag or snap in
    // progress keeps its own offset.
    if (!dragging_ && !snapping_) setOffset(static_cast<float>(page_) * pageLength());
}

}  // namespace qh::kit
