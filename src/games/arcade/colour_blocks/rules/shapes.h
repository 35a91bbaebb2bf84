#pragma once

#include <array>
#include <vector>

#include "platform/base/random.h"

namespace qh::colour_blocks {

/// A square of a piece or of the board: row 0 is the top, column 0 the left.
struct Cell {
    int row = 0;
    int column = 0;

    bool operator==(const Cell&) const = default;
};

/// One square of a piece: where it sits in the shape's template, and its colour (1 to 5).
struct PieceUnit {
    Cell index;
    int color = 0;
};

/// The shapes of the pieces. Each entry names up to five cells of a 5 x 5 template, numbered row by row
/// from 1; a 0 is no unit.
struct PentominoInfor {
    using Entry = std::array<int, 5>;
    static constexpr int kShapeCount = 29;

    static const std::array<Entry, kShapeCount> pentominoIndexList;

    /// The cells of an entry, in its order.
    static std::vector<Cell> cellsOf(const Entry& entry);
};

/// Each size class of pieces up to `sizeClasses` (1 to 5) is equally likely, and so is each shape in it.
int randomShapeIndex(Random& random, int sizeClasses);

}  // namespace qh::colour_blocks
