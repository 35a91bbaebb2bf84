/*
 * Creates the cells of a grid one at a time and places the node's children in rows. fill adds the
 * children over time, and onLayout places those that exist so far by their index alone.
 */
#include "games/memory/matchit/grid_filler.h"

#include "platform/scene/node.h"

namespace qh::matchit {

Vec2 Grid::cellSize(Vec2 size, Vec2 spacing) const {
    // Gaps lie only between columns: a width of 430 with 4 columns and gaps of 10 leaves 400, so
    // each cell is 100 wide.
    const float width =
        (size.x - spacing.x * static_cast<float>(settings_.x - 1)) / static_cast<float>(settings_.x);
    const float height = settings_.square ? width
                                          : (size.y - spacing.y * static_cast<float>(settings_.y - 1)) /
                                                static_cast<float>(settings_.y);
    return {width, height};
}

void Grid::onLayout() {
    const Rect area = node().rect();
    const Vec2 cell = cellSize(area.size(), settings_.spacing);
    int index = 0;
    for (Node* child : node().children()) {
        const int column = index % settings_.x;
        const int row = index / settings_.x;
        ++index;
        // The low corner is measured down from the top edge, area.max.y. Child 5 in 4 columns is
        // at column 1, row 1, so its low edge is two cell heights and one gap down.
        const Vec2 low{area.min.x + static_cast<float>(column) * (cell.x + settings_.spacing.x),
                       area.max.y - static_cast<float>(row + 1) * cell.y -
                           static_cast<float>(row) * settings_.spacing.y};
        child->anchors = Anchors::exactly({low, low + cell}, area);
    }
}

Task Grid::fill() {
    const int cells = settings_.x * settings_.y;
    for (int made = 0; made < cells; ++made) {
        cell_(node().addChild("Cell"));
        co_await seconds(settings_.effectTime / static_cast<float>(cells));
    }
}

}  // namespace qh::matchit
