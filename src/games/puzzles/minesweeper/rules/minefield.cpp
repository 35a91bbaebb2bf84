/*
 * Holds the rules of the field without any drawing: placing and counting mines, flags, opening and
 * the test for a win. Opening relies on the stored counts, so countMines must run after the last
 * mine is placed.
 */
#include "games/puzzles/minesweeper/rules/minefield.h"

#include <algorithm>

namespace qh::minesweeper {

Minefield Minefield::random(int width, int height, Random& random, float chance) {
    Minefield field(width, height);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            if (random.unit() < chance) field.placeMine(x, y);
    field.countMines();
    return field;
}

void Minefield::countMines() {
    for (int x = 0; x < width_; ++x)
        for (int y = 0; y < height_; ++y) squares_[index(x, y)].adjacentMine = AdjacentCount(x, y);
}

int Minefield::mineCount() const {
    return static_cast<int>(std::ranges::count_if(squares_, &Square::isMine));
}

// Neighbours outside the board add 0, so corners and edges need no special case.
int Minefield::AdjacentCount(int x, int y) const {
    int count = 0;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0) count += CheckMine(x + dx, y + dy);
    return count;
}

bool Minefield::toggleFlag(int x, int y) {
    Square& square = squares_[index(x, y)];
    if (square.isVisited) return false;
    square.isFlagged = !square.isFlagged;
    return true;
}

std::vector<Spot> Minefield::Discover(int x, int y) {
    std::vector<Spot> shown;
    discover(x, y, shown);
    return shown;
}

void Minefield::discover(int x, int y, std::vector<Spot>& shown) {
    // The loop walks upward while the calls go left, right and down. Marking squares visited is
    // what ends the spread.
    for (; inside(x, y) && !at(x, y).isVisited; ++y) {
        Square& square = squares_[index(x, y)];
        if (!square.isFlagged) shown.push_back({x, y});
        square.isVisited = true;
        // A numbered square opens but does not spread. Only squares with count 0 do, and their
        // neighbours hold no mines.
        if (square.adjacentMine > 0) return;
        discover(x - 1, y, shown);
        discover(x + 1, y, shown);
        discover(x, y - 1, shown);
    }
}

bool Minefield::IsFinished() const {
    return std::ranges::all_of(squares_,
                               [](const Square& square) { return square.isVisited || square.isMine; });
}

}  // namespace qh::minesweeper
