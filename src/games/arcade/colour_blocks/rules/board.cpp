/*
 * Answers questions about the grid without changing it: which cells form a group, which groups are
 * to be cleared, whether a piece still has a place, and which cells a dropped piece would take.
 * Groups come from a recursive search through neighbours of one colour. Fitting works on template
 * cells and quarter turns, while dropping works on world positions, aligned by the first unit that
 * finds its nearest cell free.
 */
#include "games/arcade/colour_blocks/rules/board.h"

#include <algorithm>
#include <cmath>

namespace qh::colour_blocks {
namespace {

constexpr std::array<Cell, 4> kSides{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int roundHalfEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

void Board::collect(Cell from, int color, std::vector<Cell>& found) const {
    for (const Cell side : kSides) {
        const Cell next{from.row + side.row, from.column + side.column};
        // The bounds test must come first, since at() checks none: on a board 5 wide, column 5 of
        // row 0 would read row 1, column 0. The list of found cells also stops the search from
        // going in circles.
        if (!contains(next) || at(next) != color || std::ranges::count(found, next) > 0) continue;
        found.push_back(next);
        collect(next, color, found);
    }
}

std::vector<Cell> Board::groupAt(Cell start) const {
    // Free cells share the value 0, so without this test they would form a group too.
    if (!contains(start) || isFree(start)) return {};
    std::vector<Cell> found{start};
    collect(start, at(start), found);
    return found;
}

std::vector<Cell> Board::groupsToClear(std::span<const Cell> changed, int minimum) const {
    std::vector<Cell> toClear;
    for (const Cell cell : changed) {
        const auto group = groupAt(cell);
        if (std::ssize(group) < minimum) continue;
        for (const Cell each : group) {
            // Two changed cells in one group find it twice.
            if (std::ranges::count(toClear, each) == 0) toClear.push_back(each);
        }
    }
    return toClear;
}

Cell turned(Cell offset, int quarterTurns) {
    // The mask wraps any count into 0 to 3, so 5 turns act as 1. One turn takes row 0, column 1 to
    // row -1, column 0: counter-clockwise.
    switch (quarterTurns & 3) {
        case 1: return {-offset.column, offset.row};
        case 2: return {-offset.row, -offset.column};
        case 3: return {offset.column, -offset.row};
        default: return offset;
    }
}

bool Board::fits(std::span<const PieceUnit> piece, Cell origin, int quarterTurns) const {
    for (const PieceUnit& unit : piece) {
        const Cell t = turned(unit.index, quarterTurns);
        const Cell cell{origin.row + t.row, origin.column + t.column};
        if (!contains(cell) || !isFree(cell)) return false;
    }
    // An empty piece fits nowhere, so it cannot keep isDeadEnd from returning true.
    return !piece.empty();
}

bool Board::isDeadEnd(std::span<const std::vector<PieceUnit>> pieces) const {
    // Every shape has a unit in its template's top row and one in its left column, so a piece that fits
    // has each corner of its bounds on the board: trying every cell as the origin misses no placement.
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            for (const auto& piece : pieces) {
                for (int k = 0; k < 4; ++k) {
                    if (fits(piece, {row, column}, k)) return false;
                }
            }
        }
    }
    return true;
}

Drop dropCellOf(Vec2 unit, const std::optional<DropAnchor>& anchor, const Board& board,
                const BoardGeometry& geometry) {
    if (anchor) {
        const Vec2 d = unit - anchor->position;
        // y grows upwards and rows downwards, hence the minus. With a spacing of 2 and the anchor
        // on row 3, column 4, an offset of (2.2, -1.9) gives 3.95 and 5.1, so row 4, column 5.
        const Cell cell{roundHalfEven(static_cast<float>(anchor->cell.row) - d.y / geometry.spacing),
                        roundHalfEven(static_cast<float>(anchor->cell.column) + d.x / geometry.spacing)};
        if (board.contains(cell) && board.isFree(cell)) return {cell, false};
        return {};
    }
    std::optional<Cell> nearest;
    float best = geometry.spacing;
    for (int row = 0; row < board.rows(); ++row) {
        for (int column = 0; column < board.columns(); ++column) {
            const float distance = glm::length(geometry.centreOf({row, column}) - unit);
            if (distance < best) {
                best = distance;
                nearest = Cell{row, column};
            }
        }
    }
    // If the nearest cell is taken, no second nearest is tried; the next unit may anchor instead.
    if (nearest && board.isFree(*nearest)) return {nearest, true};
    return {};
}

std::vector<std::optional<Cell>> dropCells(std::span<const Vec2> units, const Board& board,
                                           const BoardGeometry& geometry) {
    std::vector<std::optional<Cell>> cells;
    std::optional<DropAnchor> anchor;
    for (const Vec2 unit : units) {
        const Drop drop = dropCellOf(unit, anchor, board, geometry);
        // Happens at most once, as a drop found through an anchor never anchors.
        if (drop.anchors) anchor = DropAnchor{unit, *drop.cell};
        cells.push_back(drop.cell);
    }
    return cells;
}

bool placeable(std::span<const std::optional<Cell>> cells) {
    return !cells.empty() && std::ranges::all_of(cells, [](const auto& cell) { return cell.has_value(); });
}

}  // namespace qh::colour_blocks
