/*
 * Splits a node's rectangle into equal cells and pins each active child to one of them. On layout,
 * counts turns the number of active children into columns and rows, cellSize divides what spacing
 * and padding leave over, and the children are then placed from the top left, row by row.
 */
#include "games/puzzles/twofold/auto_grid_layout.h"

#include <algorithm>

#include "platform/scene/node.h"

namespace qh::twofold {

std::pair<int, int> AutoGridLayout::counts(int children) const {
    // Both counts are held at 1 or more, so an empty grid or a zero setting can't divide by zero.
    // The other count rounds up: 5 children in 2 columns give (5 + 1) / 2 = 3 rows.
    const int fixed = std::max(1, m_IsColumn ? m_Column : m_Row);
    const int other = std::max(1, (children + fixed - 1) / fixed);
    return m_IsColumn ? std::pair{fixed, other} : std::pair{other, fixed};
}

Vec2 AutoGridLayout::cellSize(Vec2 size, int children) const {
    const auto [columns, rows] = counts(children);
    // Four columns in a width of 430, with spacing and padding of 10, get (430 - 30 - 10 - 10) / 4
    // = 95 each.
    return {(size.x - static_cast<float>(columns - 1) * spacing - padding.left - padding.right) /
                static_cast<float>(columns),
            (size.y - static_cast<float>(rows - 1) * spacing - padding.top - padding.bottom) /
                static_cast<float>(rows)};
}

void AutoGridLayout::onLayout() {
    std::vector<Node*> shown;
    // Inactive children take no cell, so the ones after them move up.
    std::ranges::copy_if(node().children(), std::back_inserter(shown), &Node::active);
    const Rect whole = node().rect();
    const int columns = counts(static_cast<int>(shown.size())).first;
    const Vec2 cell = cellSize(whole.size(), static_cast<int>(shown.size()));
    for (std::size_t index = 0; index < shown.size(); ++index) {
        const auto column = static_cast<float>(static_cast<int>(index) % columns);
        const auto row = static_cast<float>(static_cast<int>(index) / columns);
        // The y axis points up here, so rows are measured down from max.y. With cells of 95 and
        // gaps of 10, row 0 starts 105 below the top and row 1 starts 210 below it.
        const Vec2 min{whole.min.x + padding.left + column * (cell.x + spacing),
                       whole.max.y - padding.top - (row + 1) * cell.y - row * spacing};
        shown[index]->anchors = Anchors::exactly({min, min + cell}, whole);
    }
}

}  // namespace qh::twofold
