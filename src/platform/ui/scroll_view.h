#pragma once

#include "platform/scene/event.h"
#include "platform/ui/layout.h"
#include "platform/ui/pointer_target.h"

namespace qh {

/// Moves a child along one axis by drag and wheel, within the child's size, and glides on after a flick.
/// The child rests against the top or left edge, and its `position` is the scroll.
class ScrollView : public PointerTarget {
public:
    ScrollView(Axis axis, Node& content);

    bool inertia = true;
    Event<> dragBegan;
    Event<> dragEnded;

    Node& content() const { return *content_; }
    /// From 0 at the top or left to `range()`.
    float offset() const;
    float range() const;
    void scrollTo(float offset);

    bool takesDrag(const Pointer& pointer) override;
    void onDragBegin(const Pointer& pointer) override;
    void onDrag(const Pointer& pointer) override;
    void onDragEnd(const Pointer& pointer) override;
    bool onWheel(float notches) override;

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    void setOffset(float offset);
    float overshoot() const;

    Axis axis_;
    Handle<Node> content_;
    bool dragging_ = false;
    float velocity_ = 0;
    float draggedThisFrame_ = 0;
};

}  // namespace qh
