/*
 * Draws random block patterns and reads the runs off a grid, empty or filled. Drawing adds blocks
 * to a copy and keeps it only if it stays within the limits; the list of runs steers both where
 * the next block goes and which leftovers are too short to stay open. Since a draw can end short
 * of its goals, the result is checked once more at the end.
 */
#include "grid.h"

#include <algorithm>
#include <functional>

namespace qh::crossword {
namespace {

// The column needs its own bounds check: column -1 would otherwise read the last cell of the row
// above.
bool isOpen(const Grid& grid, int row, int column) {
    return row >= 0 && row < grid.size && column >= 0 && column < grid.size &&
           grid.cells[row * grid.size + column] != Grid::kBlock;
}

int blockCount(const Grid& grid) {
    return static_cast<int>(std::ranges::count(grid.cells, Grid::kBlock));
}

/// Blocks a cell, its opposite, and whatever that leaves too short for a word.
void addBlock(Grid& grid, int cell) {
    // On an open 5 by 5 grid, blocking cell 1 also blocks 25 - 1 - 1 = 23. That leaves cell 0 as
    // an across run of one, so 0 and 24 follow: four blocks in all.
    grid.cells[cell] = grid.cells[grid.cells.size() - 1 - cell] = Grid::kBlock;
    // The list is stale after another block, hence the return: the nested call lists the runs
    // afresh. Each nested call closes an open cell, so the recursion ends.
    for (const auto& run : grid.runs())
        if (run.cells.size() < 3) return addBlock(grid, run.cells.front());
}

// Counts the open cells reachable from here and blocks each as it goes, so none is counted twice.
// The grid is used up, which is why `isConnected` takes a copy.
int flood(Grid& grid, int row, int column) {
    if (!isOpen(grid, row, column)) return 0;
    grid.cells[row * grid.size + column] = Grid::kBlock;
    return 1 + flood(grid, row - 1, column) + flood(grid, row + 1, column) + flood(grid, row, column - 1) +
           flood(grid, row, column + 1);
}

bool isConnected(Grid grid) {
    const int open = grid.size * grid.size - blockCount(grid);
    const int first = static_cast<int>(grid.cells.find(Grid::kOpen));
    return open > 0 && flood(grid, first / grid.size, first % grid.size) == open;
}

bool hasSquareOfBlocks(const Grid& grid) {
    for (int row = 0; row + 1 < grid.size; ++row)
        for (int column = 0; column + 1 < grid.size; ++column)
            if (!isOpen(grid, row, column) && !isOpen(grid, row, column + 1) &&
                !isOpen(grid, row + 1, column) && !isOpen(grid, row + 1, column + 1))
                return true;
    return false;
}

}  // namespace

std::vector<Run> Grid::runs() const {
    std::vector<Run> found;
    for (int cell = 0; cell < size * size; ++cell) {
        for (const auto way : {Direction::Across, Direction::Down}) {
            const int down = way == Direction::Down ? 1 : 0;
            const int right = 1 - down;
            int row = cell / size;
            int column = cell % size;
            // A run starts at an open cell with no open cell before it. A cell walled in on both
            // sides still gives a run of one, which `addBlock` relies on.
            if (!isOpen(*this, row, column) || isOpen(*this, row - down, column - right)) continue;
            auto& run = found.emplace_back(Run{way, {}});
            for (; isOpen(*this, row, column); row += down, column += right)
                run.cells.push_back(row * size + column);
        }
    }
    return found;
}

std::string Grid::wordOf(const Run& run) const {
    std::string word;
    for (const int cell : run.cells) word += cells[cell];
    return word;
}

std::optional<Grid> drawPattern(const PatternSettings& settings, Random& random) {
    Grid grid{settings.size, std::string(settings.size * settings.size, Grid::kOpen)};
    const auto tooLong = [&](const Run& run) { return std::ssize(run.cells) > settings.longestWord; };
    for (int tries = 0; tries < std::ssize(grid.cells); ++tries) {
        // While some run is too long, only such runs are candidates for the next block; after
        // that, any run is, until there are enough blocks.
        auto runs = grid.runs();
        if (std::ranges::any_of(runs, tooLong))
            std::erase_if(runs, std::not_fn(tooLong));
        else if (blockCount(grid) >= settings.fewestBlocks)
            break;
        Grid next = grid;
        addBlock(next, random.pick(random.pick(runs).cells));
        // A rejected block leaves the grid as it was but still costs a try, so the loop ends.
        if (blockCount(next) <= settings.mostBlocks && !hasSquareOfBlocks(next)) grid = std::move(next);
    }
    // The tries may have run out first, so the fewest blocks and the longest word are tested
    // again. The upper block limit already holds for every grid kept above.
    const auto runs = grid.runs();
    const auto shortWords = std::ranges::count_if(runs, [](const Run& run) { return run.cells.size() == 3; });
    if (blockCount(grid) < settings.fewestBlocks || std::ranges::any_of(runs, tooLong) ||
        shortWords > settings.mostThreeLetterWords || !isConnected(grid))
        return std::nullopt;
    return grid;
}

}  // namespace qh::crossword
