/*
 * Holds the rules of 2048 without any display. A move is a series of single steps on each of four
 * lines, and step does the first slide or merge it finds, counting from the end the tiles travel
 * to. Callers repeat it until nothing happens, after clearMerged has wiped the marks of the move
 * before. The move method does all of this in one call and sums up the result, but leaves adding a
 * tile to its caller.
 */
#include "games/puzzles/twofold/rules/board.h"

namespace qh::twofold {
namespace {

/// Cell `i` of a line, counted from its first cell.
Place placeOf(MoveDirection direction, int line, int i) {
    const bool alongRow = direction == MoveDirection::Right || direction == MoveDirection::Left;
    return alongRow ? Place{line, i} : Place{i, line};
}

bool towardLast(MoveDirection direction) {
    return direction == MoveDirection::Right || direction == MoveDirection::Down;
}

}  // namespace

Step Board::step(MoveDirection direction, int line) {
    const bool last = towardLast(direction);
    for (int k = 0; k < kSide - 1; ++k) {
        // Right and Down look at cells 3, 2, 1, while Left and Up look at 0, 1, 2. The neighbour
        // is always one cell further from the target end, so it stays inside the line.
        const int i = last ? kSide - 1 - k : k;
        const Place nearEnd = placeOf(direction, line, i);
        const Place neighbour = placeOf(direction, line, last ? i - 1 : i + 1);
        Cell& far = at(nearEnd);
        Cell& next = at(neighbour);
        if (far.number == 0 && next.number != 0) {
            far = next;
            next = {};
            return {.happened = true, .from = neighbour, .to = nearEnd};
        }
        // The marks allow a tile one merge per move. Going left, 2 2 4 0 becomes 4 0 4 0, then 4 4
        // 0 0, and stops there because the first 4 is marked.
        if (far.number != 0 && far.number == next.number && !far.mergedThisTurn && !next.mergedThisTurn) {
            far = {far.number * 2, true};
            next = {};
            // far already holds the doubled value here, so two 8s report 16.
            return {.happened = true,
                    .merged = far.number,
                    .mergedAt = nearEnd,
                    .from = neighbour,
                    .to = nearEnd};
        }
    }
    return {};
}

void Board::clearMerged() {
    for (auto& row : cells_)
        for (Cell& cell : row) cell.mergedThisTurn = false;
}

std::vector<Place> Board::emptyCells() const {
    std::vector<Place> empty;
    for (int row = 0; row < kSide; ++row)
        for (int column = 0; column < kSide; ++column)
            if (cells_[row][column].number == 0) empty.push_back({row, column});
    return empty;
}

bool Board::canMove() const {
    if (!emptyCells().empty()) return true;
    // The board is full from here on, so two equal neighbours are always real tiles and never two
    // empty cells.
    for (int column = 0; column < kSide; ++column)
        for (int row = 0; row + 1 < kSide; ++row)
            if (cells_[row][column].number == cells_[row + 1][column].number) return true;
    for (int row = 0; row < kSide; ++row)
        for (int column = 0; column + 1 < kSide; ++column)
            if (cells_[row][column].number == cells_[row][column + 1].number) return true;
    return false;
}

std::optional<Place> Board::addTile(Random& random) {
    std::vector<Place> empty = emptyCells();
    // A full board gets no tile, and pick is never given an empty list.
    if (empty.empty()) return std::nullopt;
    const Place place = random.pick(empty);
    at(place).number = random.below(10) == 0 ? 4 : 2;
    return place;
}

// Going left, a row of 2 2 2 2 ends as 4 4 0 0 and gives 8 points.
Board::Moved Board::move(MoveDirection direction) {
    clearMerged();
    Moved moved;
    for (int line = 0; line < kSide; ++line) {
        for (Step step = this->step(direction, line); step.happened; step = this->step(direction, line)) {
            moved.changed = true;
            moved.points += step.merged;
            // Once set, won stays set through the later steps of the move.
            moved.won = moved.won || step.merged == kWinningNumber;
        }
    }
    return moved;
}

}  // namespace qh::twofold
