#pragma once

#include <optional>
#include <span>
#include <vector>

#include "games/arcade/colour_blocks/rules/shapes.h"
#include "platform/base/geometry.h"

namespace qh::colour_blocks {

/// The colours on the board: 0 is a free cell.
class Board {
public:
    Board(int rows, int columns)
        : rows_(rows), columns_(columns), colors_(static_cast<std::size_t>(rows * columns)) {}

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    bool contains(Cell cell) const {
        return cell.row >= 0 && cell.row < rows_ && cell.column >= 0 && cell.column < columns_;
    }
    bool isFree(Cell cell) const { return at(cell) == 0; }
    int at(Cell cell) const { return colors_[index(cell)]; }
    void set(Cell cell, int color) { colors_[index(cell)] = color; }

    /// The cells of one colour joined to `start` through sides, depth first (up, down, left, right),
    /// `start` first. Empty for a free cell.
    std::vector<Cell> groupAt(Cell start) const;

    /// Every group of at least `minimum` cells that touches one of the changed cells, each cell once, in
    /// the order they are found.
    std::vector<Cell> groupsToClear(std::span<const Cell> changed, int minimum) const;

    /// Whether the piece fits with its template cell (0, 0) on `origin`, turned k quarter turns.
    bool fits(std::span<const PieceUnit> piece, Cell origin, int quarterTurns) const;
    /// Whether no piece fits anywhere in any of its four turns.
    bool isDeadEnd(std::span<const std::vector<PieceUnit>> pieces) const;

private:
    std::size_t index(Cell cell) const { return static_cast<std::size_t>(cell.row * columns_ + cell.column); }
    void collect(Cell from, int color, std::vector<Cell>& found) const;

    int rows_;
    int columns_;
    std::vector<int> colors_;
};

/// A template offset turned k quarter turns: (x, y), (-y, x), (-x, -y), (y, -x).
Cell turned(Cell offset, int quarterTurns);

/// Where the board sits in the world: the centre of cell (0, 0) and the distance between cells.
struct BoardGeometry {
    Vec2 firstCellCentre{0};
    float spacing = 2;

    Vec2 centreOf(Cell cell) const {
        return firstCellCentre +
               Vec2{spacing * static_cast<float>(cell.column), -spacing * static_cast<float>(cell.row)};
    }
};

/// The unit of a piece that fixed the alignment of its drop: where it is, and the cell it takes.
struct DropAnchor {
    Vec2 position{0};
    Cell cell;
};

struct Drop {
    std::optional<Cell> cell;
    /// This unit found its nearest cell free, and so fixes the alignment for the units after it.
    bool anchors = false;
};

/// The cell that one unit of a dropped piece would take: at its rounded offset from the anchor, or
/// without one the nearest cell within one spacing, when that is free.
Drop dropCellOf(Vec2 unit, const std::optional<DropAnchor>& anchor, const Board& board,
                const BoardGeometry& geometry);

/// The cells that a dropped piece's units would take, given their world positions in list order. The first
/// unit whose nearest cell (within one spacing) is free fixes the alignment, and the others take the cells
/// at their rounded offsets from it; a unit off the board or over a taken cell gets none.
std::vector<std::optional<Cell>> dropCells(std::span<const Vec2> units, const Board& board,
                                           const BoardGeometry& geometry);

/// Whether every unit has a cell.
bool placeable(std::span<const std::optional<Cell>> cells);

}  // namespace qh::colour_blocks
