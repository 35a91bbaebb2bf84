#pragma once

#include "platform/scene/node.h"
#include "platform/ui/layout.h"
#include "platform/ui/pointer_target.h"

namespace qh::kit {

/// Pages that a swipe turns one at a time and that always come to rest squarely. The pages are the children
/// of `content`, each as large as this node; a drag that is neither a fast swipe nor long snaps to the
/// nearest.
class ScrollSnapRect : public PointerTarget {
public:
    struct Settings {
        Axis axis = Axis::Horizontal;
        int startingPage = 0;
        float fastSwipeThresholdTime = 0.3f;
        float fastSwipeThresholdDistance = 100;
        float decelerationRate = 10;
    };

    ScrollSnapRect(Node& content, Settings settings) : content_(content), settings_(settings) {}

    /// Shown while a next page exists, and the other while a previous one does.
    Handle<Node> RightArrow;
    Handle<Node> LeftArrow;

    int currentPage() const { return page_; }
    int pageCount() const;
    void NextScreen() { setPage(page_ + 1); }
    void PreviousScreen() { setPage(page_ - 1); }
    void setPage(int page);

    bool takesDrag(const Pointer& pointer) override;
    void onDragBegin(const Pointer& pointer) override;
    void onDrag(const Pointer& pointer) override;
    void onDragEnd(const Pointer& pointer) override;

protected:
    void onStart() override;
    void onUpdate() override;
    void onLayout() override;

private:
    float pageLength() const;
    /// The content's offset along the axis, growing as later pages come into view.
    float offset() const;
    void setOffset(float value);

    Handle<Node> content_;
    Settings settings_;
    int page_ = 0;
    bool dragging_ = false;
    bool snapping_ = false;
    double dragStart_ = 0;
    float dragStartOffset_ = 0;
};

}  // namespace qh::kit
