#pragma once

#include <optional>
#include <vector>

#include "platform/base/random.h"

namespace qh::slide_puzzle {

/// N by N cells, numbered row by row from the top left, holding the pieces 1 to N² − 1 and one gap.
class SlideBoard {
public:
    /// Solved: piece k + 1 on cell k, the gap at the bottom right.
    explicit SlideBoard(int size);
    SlideBoard(int size, std::vector<int> pieces) : size_(size), pieces_(std::move(pieces)) {}

    /// A solvable, unsolved arrangement with the gap at the bottom right.
    static SlideBoard shuffled(int size, Random& random);
    /// Pieces on the first N² − 1 cells in a random order, the gap at the bottom right.
    static SlideBoard addTiles(int size, Random& random);

    int size() const { return size_; }
    int cells() const { return size_ * size_; }
    /// 0 for the gap.
    int pieceAt(int cell) const { return pieces_[static_cast<std::size_t>(cell)]; }
    int gap() const;

    /// With the gap at its home, whether the pairs in the wrong order are even.
    bool solvable() const;
    /// The offset (+1, −1, +N or −N, tried in that order) from a cell to the gap beside it.
    std::optional<int> emptyPosition(int cell) const;
    /// Slides the piece on `cell` into the gap beside it.
    bool slide(int cell);
    bool done() const;

private:
    int size_;
    std::vector<int> pieces_;
};

}  // namespace qh::slide_puzzle
