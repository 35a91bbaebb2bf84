#include "games/puzzles/sudoku/rules/solution_count.h"

#include <bit>
#include <span>
#include <utility>

namespace qh::sudoku {
namespace {

// The search spends most of its time here, and not every processor counts bits in one instruction.
constexpr auto kSetSizes = [] {
    std::array<std::uint8_t, 1 << 10> sizes{};
    for (unsigned set = 0; set < sizes.size(); ++set)
        sizes[set] = static_cast<std::uint8_t>(std::popcount(set));
    return sizes;
}();

// Trying the square with the fewest candidates first fills forced digits without branching.
void bringTightestToFront(const Grid& grid, std::span<std::uint8_t> notClues) {
    std::uint8_t* tightest = notClues.data();
    int fewest = 10;
    for (std::uint8_t& square : notClues) {
        const int count = kSetSizes[grid.candidates(square)];
        if (count >= fewest) continue;
        tightest = &square;
        fewest = count;
        if (count <= 1) break;
    }
    std::swap(notClues.front(), *tightest);
}

int backtrack(Grid& grid, std::span<std::uint8_t> notClues, int wanted) {
    if (notClues.empty()) return 1;
    bringTightestToFront(grid, notClues);
    const int square = notClues.front();

    int solutionCount = 0;
    for (unsigned left = grid.candidates(square); left != 0 && solutionCount < wanted; left &= left - 1) {
        grid.place(square, std::countr_zero(left));
        solutionCount += backtrack(grid, notClues.subspan(1), wanted - solutionCount);
        grid.erase(square);
    }
    return solutionCount;
}

}  // namespace

int checkSolutions(Grid grid) {
    std::array<std::uint8_t, kSquares> notClues{};
    std::size_t count = 0;
    for (std::uint8_t square = 0; square < kSquares; ++square)
        if (grid[square] == 0) notClues[count++] = square;
    return backtrack(grid, std::span(notClues).first(count), 2);
}

}  // namespace qh::sudoku
