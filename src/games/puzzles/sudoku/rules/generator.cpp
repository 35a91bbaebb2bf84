/*
 * Generates sudoku puzzles and counts the solutions of a grid. fillSolution makes a full random
 * grid; getClues then runs removal passes over it, and checkForClue keeps a removal only while one
 * solution remains. The count is a backtracking search over notClues, working on the copy
 * counting_, and stops at two. fillSolution has to come before getClues, which takes its clues
 * from the solution grid.
 */
#include "games/puzzles/sudoku/rules/generator.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <utility>

namespace qh::sudoku {
namespace {

constexpr int kPassesPerSolution = 30;
constexpr int kNoDigit = 10;

// The search spends most of its time counting candidates, and not every processor counts bits in one
// instruction.
constexpr auto kSetSizes = [] {
    // A set has bit d for digit d, so digits 1 to 9 need ten bits, and the table has 1024 entries.
    std::array<std::uint8_t, 1 << 10> sizes{};
    for (unsigned set = 0; set < sizes.size(); ++set)
        sizes[set] = static_cast<std::uint8_t>(std::popcount(set));
    return sizes;
}();

}  // namespace

// For example, 0 gives 50, 10 gives 25 and 99 gives 60.
int clueLimitFromStored(int stored) {
    return stored == 0 ? kDefaultClueLimit : std::clamp(stored, kLowestClueLimit, kHighestClueLimit);
}

SudokuGenerator::SudokuGenerator(Random& random, const GeneratorSettings& settings)
    : clueGeneratorType(settings.clueGeneratorType),
      simpleClueGeneratorMinClues(settings.simpleClueGeneratorMinClues),
      maxClues(settings.maxClues),
      maxPasses(settings.maxPasses),
      random_(&random) {}

clueGenerator SudokuGenerator::strategy() const {
    if (clueGeneratorType != clueGenerator::automatic) return clueGeneratorType;
    return maxClues < simpleClueGeneratorMinClues ? clueGenerator::efficient : clueGenerator::simple;
}

void SudokuGenerator::fillSolution() {
    while (regenerate()) {
    }
}

// A dead end abandons the whole grid rather than backing up; fillSolution simply starts over.
bool SudokuGenerator::regenerate() {
    solution_ = Grid();
    for (int square = 0; square < kSquares; ++square) {
        const int digit = getNumber(square);
        if (digit == kNoDigit) return true;
        solution_.place(square, digit);
    }
    return false;
}

int SudokuGenerator::getNumber(int square) {
    // A dead end draws nothing.
    if (solution_.candidates(square) == 0) return kNoDigit;
    const int first = random_->range(1, 10);
    for (int step = 0; step < 9; ++step) {
        // Runs through all nine digits from the random one and wraps after 9: starting at 8 it
        // tries 8, 9, 1, 2 and so on up to 7.
        const int digit = (first - 1 + step) % 9 + 1;
        if (horizontal(digit, square, false) && vertical(digit, square, false) && box(digit, square, false))
            return digit;
    }
    return kNoDigit;
}

bool SudokuGenerator::horizontal(int number, int n, bool checkingClues) const {
    return (checkingClues ? counting_ : solution_).freeInRow(number, n);
}

bool SudokuGenerator::vertical(int number, int n, bool checkingClues) const {
    return (checkingClues ? counting_ : solution_).freeInColumn(number, n);
}

bool SudokuGenerator::box(int number, int n, bool checkingClues) const {
    return (checkingClues ? counting_ : solution_).freeInBox(number, n);
}

void SudokuGenerator::getClues() {
    const clueGenerator order = strategy();
    given_ = solution_;
    // Each pass starts again from the full grid and may end with more clues than an earlier one,
    // so the best result is kept apart, together with its solution, which a later refill may
    // replace.
    Puzzle fewest = puzzle();
    for (int pass = 1; pass <= maxPasses && clues() > maxClues; ++pass) {
        // In the efficient order, every thirtieth pass begins on a new solution grid. Counting
        // from zero, those are passes 30, 60 and 90.
        if (++clueAttempts == kPassesPerSolution && order == clueGenerator::efficient) {
            clueAttempts = 0;
            fillSolution();
        }
        generateClues();
        if (clues() < fewest.given.filled()) fewest = puzzle();
    }
    solution_ = fewest.solution;
    given_ = fewest.given;
}

void SudokuGenerator::generateClues() {
    const clueGenerator order = strategy();
    given_ = solution_;
    std::vector<int> candidates(kSquares);
    std::iota(candidates.begin(), candidates.end(), 0);
    std::vector<int> crowded;
    crowded.reserve(kSquares);
    while (!candidates.empty()) {
        int square = 0;
        if (order == clueGenerator::simple) {
            square = random_->pick(candidates);
        } else {
            crowded.clear();
            int highest = 0;
            for (const int candidate : candidates) {
                // Counted afresh for each pick, because every clue taken away lowers the counts
                // around it.
                const int count = surroundingClueCount(candidate);
                if (count > highest) crowded.clear();
                highest = std::max(highest, count);
                if (count == highest) crowded.push_back(candidate);
            }
            square = random_->pick(crowded);
        }
        std::erase(candidates, square);
        checkForClue(square);
    }
}

// Expects given_ to have exactly one solution and leaves it so: the digit goes back whenever the
// count finds a second.
void SudokuGenerator::checkForClue(int square) {
    const int digit = given_[square];
    given_.erase(square);
    // A square that only one digit fits keeps the puzzle's one solution without a count.
    if (std::has_single_bit(given_.candidates(square))) {
        solutionCount = 1;
        return;
    }
    notClues.clear();
    for (int index = 0; index < kSquares; ++index)
        if (given_[index] == 0) notClues.push_back(index);
    checkSolutions();
    if (solutionCount != 1) given_.place(square, digit);
}

void SudokuGenerator::checkSolutions() {
    solutionCount = 0;
    counting_ = given_;
    if (notClues.empty()) {
        solutionCount = 1;
        return;
    }
    // The first search starts at position 0. After a hit the grid is full, so the next one resumes
    // at the last position and looks for a different digit there, backing up from that point.
    if (!newSolution(0)) return;
    ++solutionCount;
    while (solutionCount < 2 && newSolution(static_cast<int>(notClues.size()) - 1)) ++solutionCount;
}

bool SudokuGenerator::newSolution(int i) {
    const std::size_t end = notClues.size();
    auto p = static_cast<std::size_t>(i);
    for (;;) {
        if (p == end) return true;
        // An empty square means that the search is moving forward and may choose which square
        // comes next. A filled one was reached by backing up and must keep its position, or its
        // remaining digits would be lost.
        if (counting_[notClues[p]] == 0) bringTightestTo(p);
        if (backtrack(notClues[p])) {
            ++p;
        } else if (p == 0) {
            return false;
        } else {
            --p;
        }
    }
}

bool SudokuGenerator::backtrack(int square) {
    const int tried = counting_[square];
    counting_.erase(square);
    // Shifting right and back clears every digit up to the one last tried. With candidates 2, 4
    // and 7 and 4 tried, only 7 is left; an empty square has tried 0, which keeps them all. The
    // square is erased first so that its own digit does not count against it.
    const unsigned left = counting_.candidates(square) >> (tried + 1) << (tried + 1);
    if (left == 0) return false;
    counting_.place(square, std::countr_zero(left));
    return true;
}

void SudokuGenerator::bringTightestTo(std::size_t p) {
    std::size_t tightest = p;
    int fewest = 10;
    for (std::size_t at = p; at < notClues.size(); ++at) {
        const int count = kSetSizes[counting_.candidates(notClues[at])];
        if (count >= fewest) continue;
        tightest = at;
        fewest = count;
        // One candidate is a forced digit and none is a dead end, so looking further gains
        // nothing.
        if (count <= 1) break;
    }
    std::swap(notClues[p], notClues[tightest]);
}

int countSolutions(const Grid& grid) {
    // The constructor needs a random source, but counting never draws from it.
    Random unused;
    SudokuGenerator counter(unused);
    counter.setClues(grid);
    for (int square = 0; square < kSquares; ++square)
        if (grid[square] == 0) counter.notClues.push_back(square);
    counter.checkSolutions();
    return counter.solutionCount;
}

}  // namespace qh::sudoku
