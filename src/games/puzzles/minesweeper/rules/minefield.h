#pragma once

#include <vector>

#include "platform/base/random.h"

namespace qh::minesweeper {

inline constexpr float kMineChance = 0.15f;

struct Square {
    bool isMine = false;
    bool isFlagged = false;
    bool isVisited = false;
    /// Mines among the eight neighbours.
    int adjacentMine = 0;
};

struct Spot {
    int x;
    int y;
    bool operator==(const Spot&) const = default;
};

/// The board's squares, indexed by x from the left and y from the bottom. Outside it there are no mines.
class Minefield {
public:
    Minefield(int width, int height)
        : width_(width), height_(height), squares_(static_cast<std::size_t>(width * height)) {}

    /// Every square a mine on its own chance, so the number of mines varies.
    static Minefield random(int width, int height, Random& random, float chance = kMineChance);

    int width() const { return width_; }
    int height() const { return height_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    const Square& at(int x, int y) const { return squares_[index(x, y)]; }

    void placeMine(int x, int y) { squares_[index(x, y)].isMine = true; }
    /// Sets every square's count of neighbouring mines.
    void countMines();
    int mineCount() const;

    /// 1 for a mine inside the board, else 0.
    int CheckMine(int x, int y) const { return inside(x, y) && at(x, y).isMine ? 1 : 0; }
    int AdjacentCount(int x, int y) const;

    /// Whether the flag changed: only squares not yet visited take one.
    bool toggleFlag(int x, int y);
    /// Opens from a square through the four straight neighbours of squares with no mine around them, and
    /// returns the squares that show their count. A flagged square is passed through but keeps its flag.
    std::vector<Spot> Discover(int x, int y);
    /// Every square visited or a mine.
    bool IsFinished() const;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }
    void discover(int x, int y, std::vector<Spot>& shown);

    int width_;
    int height_;
    std::vector<Square> squares_;
};

}  // namespace qh::minesweeper
