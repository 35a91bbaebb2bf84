/*
 * Computes rectangles for child nodes and writes them into their anchors. Stack adds up what the
 * children ask for, then walks them again with a running position; Grid derives one cell size and
 * steps from centre to centre. AspectFit sizes its own node instead. Stack and Grid count active
 * children only, so a hidden one takes no room.
 */
#include "platform/ui/layout.h"

#include <ranges>

#include "platform/scene/node.h"

namespace qh {
namespace {

auto activeChildren(const Node& node) {
    return node.children() | std::views::filter(&Node::active);
}

struct Demand {
    float length = 0;
    float share = 0;
};

Demand demandOf(const Node& child) {
    const auto* extent = child.get<Extent>();
    return extent ? Demand{extent->length, extent->share} : Demand{0, 1};
}

Demand totalDemand(const Node& parent) {
    Demand total;
    for (const Node* child : activeChildren(parent)) {
        const Demand demand = demandOf(*child);
        total = {total.length + demand.length, total.share + demand.share};
    }
    return total;
}

// Makes both anchor fractions equal, then splits the length around that point: length 200 at
// fraction 0.25 gives offsets -50 and 150.
void resizeAboutAnchor(Anchors& anchors, Axis axis, float length) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const float anchor = anchors.fractions.max[i] = anchors.fractions.min[i];
    anchors.offsets.min[i] = -length * anchor;
    anchors.offsets.max[i] = length * (1 - anchor);
}

}  // namespace

float Stack::neededLength() const {
    // Three children have two gaps; the max keeps an empty stack from counting -1.
    const auto gaps = std::max<std::ptrdiff_t>(std::ranges::distance(activeChildren(node())) - 1, 0);
    return totalDemand(node()).length + settings.gap * static_cast<float>(gaps) +
           along(settings.axis, settings.padding.total());
}

void Stack::onLayout() {
    const Axis axis = settings.axis;
    const float needed = neededLength();
    // Set before the rectangle is read below, so that the slots can follow the new length.
    if (settings.fitsContent) resizeAboutAnchor(node().anchors, axis, needed);

    const Rect outer = node().rect();
    const Rect inner = settings.padding.inside(outer);
    const Demand total = totalDemand(node());
    const float spare = along(axis, outer.size()) - needed;
    // Only lengths shrink, not gaps or padding: lengths of 200 that lack 50 are scaled by 0.75,
    // and the max stops them at zero.
    const float squeeze = spare < 0 && total.length > 0 ? std::max(0.0f, 1 + spare / total.length) : 1;
    // With 60 to spare, shares of 1 and 2 add 20 and 40.
    const float perShare = spare > 0 && total.share > 0 ? spare / total.share : 0;

    // Alignment matters only when no child takes a share, since shares use up all the spare room.
    float from = spare > 0 && total.share == 0 ? spare * settings.alignment : 0;
    for (Node* child : activeChildren(node())) {
        const Demand demand = demandOf(*child);
        const float to = from + demand.length * squeeze + demand.share * perShare;
        // Y grows upwards, so a column measures `from` and `to` down from the top edge.
        const Rect slot = axis == Axis::Horizontal
                              ? Rect{{inner.min.x + from, inner.min.y}, {inner.min.x + to, inner.max.y}}
                              : Rect{{inner.min.x, inner.max.y - to}, {inner.max.x, inner.max.y - from}};
        child->anchors = Anchors::exactly(slot, outer);
        from = to + settings.gap;
    }
}

void Grid::onLayout() {
    const int columns = std::max(settings.columns, 1);
    const int count = static_cast<int>(std::ranges::distance(activeChildren(node())));
    // `rows` is a minimum: 7 children in 3 columns need (7 + 2) / 3 = 3 rows even if fewer are
    // set.
    const Vec2 counts{columns, std::max({settings.rows, (count + columns - 1) / columns, 1})};
    const Rect outer = node().rect();

    // The added gap evens out the last column, which has none after it: width 320, gap 10 and 3
    // columns give 330 / 3 - 10 = 100.
    Vec2 cell = (outer.size() + settings.gap) / counts - settings.gap;
    if (settings.cellAspect > 0)
        cell = Vec2{settings.cellAspect, 1} * std::min(cell.x / settings.cellAspect, cell.y);
    const Vec2 pitch = (cell + settings.gap) * Vec2{1, -1};
    const Vec2 first = outer.center() - pitch * (counts - 1.0f) / 2.0f;

    int index = 0;
    for (Node* child : activeChildren(node())) {
        const Vec2 center = first + pitch * Vec2{index % columns, index / columns};
        child->anchors = Anchors::exactly(Rect::around(center, cell), outer);
        ++index;
    }
}

void AspectFit::onLayout() {
    const Vec2 room = node().parent()->size();
    node().anchors = Anchors::centered(Vec2{aspect, 1} * std::min(room.x / aspect, room.y));
}

}  // namespace qh
