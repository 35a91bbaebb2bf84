#pragma once

#include "platform/ui/layout.h"

namespace qh::twofold {

/// A grid whose cells share out the node: a fixed number of columns (or rows), and as many of the other
/// as the children need.
class AutoGridLayout : public Component {
public:
    bool m_IsColumn = false;
    int m_Column = 1;
    int m_Row = 1;
    float spacing = 0;
    Insets padding;

    /// Columns and rows for this many children.
    std::pair<int, int> counts(int children) const;
    Vec2 cellSize(Vec2 size, int children) const;

protected:
    void onLayout() override;
};

}  // namespace qh::twofold
