#pragma once

#include "kit/buttons.h"
#include "platform/ui/pointer_target.h"

namespace qh::kit {

/// Turns a row of pages, each as wide as the view, into a swipeable book: a drag glides to the nearest
/// page when it ends, a row of dots marks the current page and two buttons step one page either way.
class ScrollPage : public PointerTarget {
public:
    /// The scrolled content, whose children are the pages from left to right.
    Handle<Node> ScreensContainer;
    /// At least 2.
    int Screens = 1;
    /// Counted from 1.
    int StartingScreen = 1;
    std::vector<Handle<Image>> ImageCircles;
    Color textureAble = kTeal;
    Color textureNotAble = kLine;
    /// What the step buttons move: the content itself, unless a scene says otherwise.
    Handle<Node> panelGr;

    /// Next page.
    void MoveLeft();
    /// Previous page.
    void MoveRight();
    void OnDrag();

    /// From 0, or −1 while between pages.
    int currentPage() const { return myIndex; }

    bool takesDrag(const Pointer& pointer) override;
    void onDragBegin(const Pointer& pointer) override;
    void onDrag(const Pointer& pointer) override;
    void onDragEnd(const Pointer& pointer) override;

protected:
    void onStart() override;
    void onUpdate() override;
    void onLayout() override;

private:
    void recordPositions();
    void checkCircleAble();
    void DragEnd();
    float FindClosestFrom(float x) const;
    void SetCircleAble(int page);
    void step(int page);

    std::vector<float> _positions;
    bool _lerp = false;
    float _lerp_target = 0;
    bool scrollAble = true;
    int myIndex = 0;
    float pageWidth_ = 0;
};

struct PagedScroller {
    ScrollPage& scroller;
    /// Add one child per page, then set `scroller.Screens`.
    Node& pages;
    Node& dots;
    Button& previous;
    Button& next;
};

/// Pages above a row of dots between a back and a forward button. Call `addDots` once the pages are in.
PagedScroller pagedScroller(Node& parent, std::string name);
/// Makes one dot per page and lays the pages out side by side.
void addDots(const PagedScroller& scroller);

}  // namespace qh::kit
