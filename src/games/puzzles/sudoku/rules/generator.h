#pragma once

#include <vector>

#include "games/puzzles/sudoku/rules/grid.h"
#include "platform/base/random.h"

namespace qh::sudoku {

// The range of the clue-limit slider, and where it stands at first.
inline constexpr int kLowestClueLimit = 25;
inline constexpr int kHighestClueLimit = 60;
inline constexpr int kDefaultClueLimit = 50;

/// The limit that a stored value stands for: 0 is the default, and any other is clamped to the slider.
int clueLimitFromStored(int stored);

/// The order in which clues are taken away: at random, or from the most crowded places first.
enum class clueGenerator { simple, efficient, automatic };

struct GeneratorSettings {
    int maxClues = kDefaultClueLimit;
    clueGenerator clueGeneratorType = clueGenerator::automatic;
    int simpleClueGeneratorMinClues = 30;
    /// After this many removal passes the puzzle with the fewest clues is taken, though over the limit.
    int maxPasses = 90;
};

struct Puzzle {
    Grid solution;
    /// The digits shown to the player, which only `solution` completes.
    Grid given;

    bool clue(int square) const { return given[square] != 0; }
    bool operator==(const Puzzle&) const = default;
};

/// Makes a puzzle: fills a random complete grid, then takes clues away while the puzzle keeps exactly one
/// solution, pass after pass, until at most `maxClues` are left. A pass removes every clue it can, so there
/// are usually far fewer. The sudoku screen is one.
class SudokuGenerator {
public:
    explicit SudokuGenerator(Random& random, const GeneratorSettings& settings = {});

    clueGenerator clueGeneratorType;
    int simpleClueGeneratorMinClues;
    int maxClues;
    int maxPasses;
    /// Removal passes since the last new solution grid.
    int clueAttempts = 0;
    /// Solutions found by the last count, which stops at 2.
    int solutionCount = 0;
    /// The open squares of the puzzle being counted, in the order the search fills them.
    std::vector<int> notClues;

    /// `simple` or `efficient`: `automatic` stands for `efficient` below `simpleClueGeneratorMinClues`.
    clueGenerator strategy() const;

    /// Fills the solution grid again and again until a fill reaches the last square.
    void fillSolution();
    /// One fill of the solution grid in square order; true when it met a square that no digit fits.
    bool regenerate();
    /// A digit for the square that nothing in its row, column or box holds, tried upwards from a random one
    /// and on from 9 to 1; 10 when none fits.
    int getNumber(int square);
    // Whether no other square of the row, the column or the box of square `n` holds `number`: among the
    // solution's digits, or, while counting solutions, among the clues and the digits the count has tried.
    bool horizontal(int number, int n, bool checkingClues) const;
    bool vertical(int number, int n, bool checkingClues) const;
    bool box(int number, int n, bool checkingClues) const;

    /// Removal passes until at most `maxClues` are left, or the fewest found once `maxPasses` have run.
    void getClues();
    /// One removal pass from a full grid, which tries every square once.
    void generateClues();
    /// The clues of the puzzle being made.
    int clues() const { return given_.filled(); }
    /// Takes a clue away unless the puzzle would then have more than one solution.
    void checkForClue(int square);
    /// The clues in the square's row, plus those of its column, plus those of its box.
    int surroundingClueCount(int square) const { return given_.filledAround(square); }
    /// Counts the ways to complete the clues into `solutionCount`, stopping at 2.
    void checkSolutions();
    /// Searches on from position `i` of `notClues`: true on reaching a complete grid, false once exhausted.
    bool newSolution(int i);
    /// Gives the square its next digit that fits; false, leaving it empty, when none is left.
    bool backtrack(int square);

    const Grid& solutionGrid() const { return solution_; }
    /// The puzzle made: after `getClues`, the solution and the clues kept.
    Puzzle puzzle() const { return {solution_, given_}; }
    /// Sets the clues to count, for a count of a puzzle made elsewhere.
    void setClues(const Grid& given) { given_ = given; }

private:
    /// Brings the open square with the fewest candidates to position `p`, so forced digits cost no branch.
    void bringTightestTo(std::size_t p);

    Random* random_;
    Grid solution_;
    Grid given_;
    /// The clues and the digits the count has tried.
    Grid counting_;
};

/// The number of ways to complete the grid: 0, 1, or 2 for any more than one.
int countSolutions(const Grid& grid);

}  // namespace qh::sudoku
