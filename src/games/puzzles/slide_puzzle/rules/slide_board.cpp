/*
 * Keeps a sliding puzzle as a row-by-row list of piece numbers, with 0 for the gap. Shuffling
 * deals random arrangements until one is solvable and not yet solved; moves then swap a piece with
 * the gap beside it.
 */
#include "games/puzzles/slide_puzzle/rules/slide_board.h"

#include <algorithm>
#include <numeric>

namespace qh::slide_puzzle {

SlideBoard::SlideBoard(int size) : size_(size), pieces_(static_cast<std::size_t>(size * size)) {
    // Size 3 gives 1 to 8, and the last cell stays 0.
    std::iota(pieces_.begin(), pieces_.end() - 1, 1);
}

SlideBoard SlideBoard::addTiles(int size, Random& random) {
    const int count = size * size - 1;
    std::vector<int> remaining(static_cast<std::size_t>(count));
    std::iota(remaining.begin(), remaining.end(), 0);
    std::vector<int> pieces(static_cast<std::size_t>(count + 1), 0);
    for (int piece = 0; piece < count; ++piece) {
        // Draws a free cell for each piece and removes it, so no cell is used twice. The last cell
        // is not among them and remains the gap.
        const auto taken = remaining.begin() + random.below(static_cast<int>(remaining.size()));
        pieces[static_cast<std::size_t>(*taken)] = piece + 1;
        remaining.erase(taken);
    }
    return {size, std::move(pieces)};
}

SlideBoard SlideBoard::shuffled(int size, Random& random) {
    for (;;) {
        SlideBoard board = addTiles(size, random);
        // An arrangement that is already solved is no puzzle.
        if (board.solvable() && !board.done()) return board;
    }
}

int SlideBoard::gap() const {
    return static_cast<int>(std::ranges::find(pieces_, 0) - pieces_.begin());
}

bool SlideBoard::solvable() const {
    int wrongPairs = 0;
    for (std::size_t first = 0; first < pieces_.size(); ++first) {
        if (pieces_[first] == 0) continue;
        for (std::size_t second = first + 1; second < pieces_.size(); ++second)
            if (pieces_[second] != 0 && pieces_[first] > pieces_[second]) ++wrongPairs;
    }
    // Counting pairs alone suffices because addTiles leaves the gap in the last cell. 2, 1, 3 and
    // so on has one wrong pair and cannot be solved.
    return wrongPairs % 2 == 0;
}

std::optional<int> SlideBoard::emptyPosition(int cell) const {
    for (const int offset : {1, -1, size_, -size_}) {
        const int neighbour = cell + offset;
        if (neighbour < 0 || neighbour >= cells()) continue;
        // Stops a step sideways from wrapping: with size 3, cell 2 plus 1 is cell 3, which lies in
        // the next row.
        if ((offset == 1 || offset == -1) && neighbour / size_ != cell / size_) continue;
        if (pieceAt(neighbour) == 0) return offset;
    }
    return std::nullopt;
}

bool SlideBoard::slide(int cell) {
    const auto offset = emptyPosition(cell);
    if (!offset || pieceAt(cell) == 0) return false;
    std::swap(pieces_[static_cast<std::size_t>(cell)], pieces_[static_cast<std::size_t>(cell + *offset)]);
    return true;
}

bool SlideBoard::done() const {
    // The last cell needs no look, since with all the others right only the gap is left.
    for (int cell = 0; cell + 1 < cells(); ++cell)
        if (pieceAt(cell) != cell + 1) return false;
    return true;
}

}  // namespace qh::slide_puzzle
