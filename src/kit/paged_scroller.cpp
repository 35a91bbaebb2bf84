/*
 * Moves a strip of pages sideways behind a clipped view, by drag or by button, and lights the dot
 * of the page it rests on. A drag moves the content directly, and its end starts a glide in
 * onUpdate() to the nearest page; the buttons use a tween instead, and scrollAble keeps the glide
 * off meanwhile. Both aim at _positions, which follow the view's width. Call pagedScroller(), add
 * the pages, then call addDots(), before onStart() reads the page count and colours the dots.
 */
#include "kit/paged_scroller.h"

#include <cmath>

#include "platform/animation/tween.h"
#include "platform/scene/clock.h"

namespace qh::kit {
namespace {

/// How near to a page the content must be for its dot to light.
constexpr float kOnPage = 2;
constexpr float kGlideRate = 10;
constexpr float kDotSize = 10;

}  // namespace

void ScrollPage::onStart() {
    if (!panelGr) panelGr = ScreensContainer;
    _lerp = false;
    recordPositions();
    // StartingScreen counts from 1: with three screens, 5 gives index 2, and 0 gives index 0.
    const int start = std::clamp(StartingScreen - 1, 0, std::max(0, Screens - 1));
    if (!_positions.empty()) ScreensContainer->position.x = _positions[static_cast<std::size_t>(start)];
    for (const auto& dot : ImageCircles) dot->color = textureNotAble;
    if (!ImageCircles.empty()) ImageCircles.front()->color = textureAble;
    myIndex = 0;
    checkCircleAble();
}

void ScrollPage::recordPositions() {
    pageWidth_ = node().size().x;
    _positions.clear();
    // The content moves left to show later pages: at a width of 400 the positions are 0, -400,
    // -800.
    for (int page = 0; page < Screens; ++page) _positions.push_back(-pageWidth_ * static_cast<float>(page));
}

void ScrollPage::onLayout() {
    // A new width moves every page, so the content keeps to the page it showed.
    if (node().size().x == pageWidth_ || _positions.empty()) return;
    // myIndex is -1 between two pages; the first page is then taken.
    const int page = std::max(myIndex, 0);
    recordPositions();
    _lerp = false;
    ScreensContainer->position.x = _positions[static_cast<std::size_t>(page)];
}

void ScrollPage::onUpdate() {
    if (!scrollAble || !_lerp) return;
    float& x = ScreensContainer->position.x;
    // Covers a share of what remains, 0.2 in a frame of 0.02 s; the cap at 1 keeps a frame longer
    // than 0.1 s from overshooting.
    x = blend(x, _lerp_target, std::min(1.0f, appClock().realDeltaTime() * kGlideRate));
    checkCircleAble();
    // The steps shrink with the distance, so the last bit is jumped to end the glide.
    if (std::abs(_lerp_target - x) < 0.001f) {
        x = _lerp_target;
        _lerp = false;
        checkCircleAble();
    }
}

bool ScrollPage::takesDrag(const Pointer& pointer) {
    const Vec2 travel = glm::abs(pointer.travelIn(node()));
    return travel.x >= travel.y;
}

void ScrollPage::onDragBegin(const Pointer& /*pointer*/) {
    OnDrag();
}

void ScrollPage::OnDrag() {
    _lerp = false;
}

void ScrollPage::onDrag(const Pointer& pointer) {
    scrollAble = true;
    if (_positions.empty()) return;
    float& x = ScreensContainer->position.x;
    // Lets the content go a quarter page past either end: with three pages of 400, from -900 to
    // 100.
    x = std::clamp(x + pointer.stepIn(node()).x, _positions.back() - pageWidth_ / 4, pageWidth_ / 4);
    checkCircleAble();
}

void ScrollPage::onDragEnd(const Pointer& /*pointer*/) {
    DragEnd();
}

void ScrollPage::DragEnd() {
    if (_positions.empty()) return;
    _lerp = true;
    _lerp_target = FindClosestFrom(ScreensContainer->position.x);
    if (std::abs(_lerp_target - ScreensContainer->position.x) > kOnPage) scrollAble = true;
}

float ScrollPage::FindClosestFrom(float x) const {
    float closest = _positions.front();
    // The strict comparison keeps the earlier page on a tie: -200, between 0 and -400, goes to 0.
    for (const float position : _positions)
        if (std::abs(position - x) < std::abs(closest - x)) closest = position;
    return closest;
}

void ScrollPage::checkCircleAble() {
    for (std::size_t page = 0; page < _positions.size(); ++page) {
        if (std::abs(_positions[page] - ScreensContainer->position.x) < kOnPage) {
            SetCircleAble(static_cast<int>(page));
            return;
        }
    }
    // No page is near. The dots keep their last colours, and the buttons do nothing until a page
    // is reached.
    myIndex = -1;
}

void ScrollPage::SetCircleAble(int page) {
    myIndex = page;
    for (std::size_t dot = 0; dot < ImageCircles.size(); ++dot)
        ImageCircles[dot]->color = static_cast<int>(dot) == page ? textureAble : textureNotAble;
}

void ScrollPage::MoveLeft() {
    // Left is the way the content moves, so this goes to the next page.
    if (myIndex >= 0 && myIndex < Screens - 1) step(myIndex + 1);
    if (myIndex >= 0) SetCircleAble(myIndex);
}

void ScrollPage::MoveRight() {
    if (myIndex > 0) step(myIndex - 1);
    if (myIndex >= 0) SetCircleAble(myIndex);
}

void ScrollPage::step(int page) {
    scrollAble = false;
    _lerp = false;
    // Set at once and not on arrival, so two quick presses from page 0 lead to page 2.
    myIndex = page;
    animate(*panelGr).moveTo({_positions[static_cast<std::size_t>(page)], panelGr->position.y},
                             {.seconds = 0.25f, .realTime = true});
}

PagedScroller pagedScroller(Node& parent, std::string name) {
    Node& node = column(parent, std::move(name), kGap);
    Node& view = sized(area(node, "Pages"), 0, 1);
    view.clipsChildren = true;
    Node& pages = area(view, "Content");
    auto& scroller = view.add<ScrollPage>();
    scroller.ScreensContainer = pages;

    Node& bar = sized(row(node, "Paging", kGap), kSmallestButton);
    Button& previous = iconButton(bar, "Previous", icon::kChevronLeft);
    Node& dots = sized(row(bar, "Dots", kGap), 0, 1);
    Button& next = iconButton(bar, "Next", icon::kChevronRight);
    previous.onClick(scroller, &ScrollPage::MoveRight);
    next.onClick(scroller, &ScrollPage::MoveLeft);
    return {scroller, pages, dots, previous, next};
}

void addDots(const PagedScroller& made) {
    const auto count = static_cast<float>(made.pages.children().size());
    made.scroller.Screens = static_cast<int>(count);
    int index = 0;
    for (Node* page : made.pages.children()) {
        const auto at = static_cast<float>(index++);
        // Anchors count in widths of the content: the page at index 2 spans 2 to 3, which a
        // position of -2 widths brings into view.
        page->anchors = {{{at, 0}, {at + 1, 1}}, {}};
    }
    made.dots.get<Stack>()->settings.alignment = 0.5f;
    for (int dot = 0; dot < made.scroller.Screens; ++dot) {
        Node& holder = sized(area(made.dots, "Dot" + std::to_string(dot + 1)), kDotSize);
        Node& circle = holder.addChild("Circle", Anchors::centered(Vec2{kDotSize}));
        made.scroller.ImageCircles.emplace_back(
            circle.add<Image>(made.scroller.textureNotAble, Box{kDotSize}));
    }
}

}  // namespace qh::kit
