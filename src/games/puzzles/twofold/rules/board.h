#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/base/random.h"

namespace qh::twofold {

enum class MoveDirection { Right, Left, Up, Down };

inline constexpr int kSide = 4;
inline constexpr int kWinningNumber = 2048;

struct Cell {
    /// 0 while empty.
    int number = 0;
    bool mergedThisTurn = false;
    bool operator==(const Cell&) const = default;
};

struct Place {
    int row;
    int column;
    bool operator==(const Place&) const = default;
};

/// What one step of a line did.
struct Step {
    bool happened = false;
    /// The value made by a merge, or 0.
    int merged = 0;
    std::optional<Place> mergedAt;
    /// The tile that travelled, and where it went.
    Place from{0, 0};
    Place to{0, 0};
};

/// Four by four cells; row 0 is the top, column 0 the left.
class Board {
public:
    Cell& at(Place place) { return cells_[place.row][place.column]; }
    const Cell& at(Place place) const { return cells_[place.row][place.column]; }

    /// One step on a line: a tile closes a gap, or two equal tiles merge, nearest the far end first.
    Step step(MoveDirection direction, int line);
    void clearMerged();
    /// Row by row, left to right.
    std::vector<Place> emptyCells() const;
    /// An empty cell, or equal neighbours.
    bool canMove() const;
    /// A 2, or one time in ten a 4, on a random empty cell.
    std::optional<Place> addTile(Random& random);

    struct Moved {
        bool changed = false;
        int points = 0;
        bool won = false;
    };
    /// Every line stepped until it is settled.
    Moved move(MoveDirection direction);

    bool operator==(const Board&) const = default;

private:
    std::array<std::array<Cell, kSide>, kSide> cells_{};
};

}  // namespace qh::twofold
