#pragma once

#include <functional>

#include "platform/base/geometry.h"
#include "platform/scene/component.h"

namespace qh::matchit {

/// Fills its node with x by y copies of a cell, one after another over `effectTime`. Only scenes place it.
class Grid : public Component {
public:
    struct Settings {
        int x = 4;
        int y = 4;
        float effectTime = 0.5f;
        /// Cells as high as they are wide; otherwise they share the height.
        bool square = true;
        /// Gaps between columns and between rows.
        Vec2 spacing{0};
    };

    Grid(Settings settings, std::function<void(Node&)> cell) : settings_(settings), cell_(std::move(cell)) {}

    /// Width and height of one cell, for a rectangle of this size with these gaps and no padding.
    Vec2 cellSize(Vec2 size, Vec2 spacing) const;

protected:
    void onStart() override { start(fill()); }
    /// Rows from the top, each filled from the left.
    void onLayout() override;

private:
    Task fill();

    Settings settings_;
    std::function<void(Node&)> cell_;
};

}  // namespace qh::matchit
