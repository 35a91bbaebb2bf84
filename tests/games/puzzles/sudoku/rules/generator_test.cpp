/*
 * Checks the Sudoku generator, the solution count and the grid numbering, using a second solver as
 * the judge. That solver treats a grid as an exact cover: each placement meets four demands, and a
 * solution meets all 324 of them once. It stops at 2, which is enough to tell none, one and
 * several solutions apart. Puzzles come from fixed seeds, so a failing case can be repeated from
 * its seed and settings.
 */
#include "games/puzzles/sudoku/rules/generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <climits>

namespace qh::sudoku {
namespace {

/// Counts solutions as an exact cover, on its own row-by-row board: it shares nothing with the generator.
class ReferenceSolver {
public:
    /// Up to 2. Clues that contradict each other give 0.
    static int count(const Grid& grid) {
        Choices open;
        open.set();
        std::bitset<kDemands> met;
        for (int row = 0; row < 9; ++row) {
            for (int column = 0; column < 9; ++column) {
                // The solver counts by rows, the grid box by box. Row 4, column 5 becomes 27 + 9 +
                // 3 + 2 = 41, which lies in box 4.
                const int digit = grid[row / 3 * 27 + column / 3 * 9 + row % 3 * 3 + column % 3];
                if (digit == 0) continue;
                // Numbers each placement from 0 to 728: digit 7 at row 4, column 5 is 324 + 45 + 6
                // = 375.
                const int choice = row * 81 + column * 9 + digit - 1;
                // An earlier clue has already closed this placement, so the two clash and no
                // solution can exist.
                if (!open[choice]) return 0;
                take(choice, open, met);
            }
        }
        return search(open, met);
    }

private:
    // Four groups of 81: each cell holds a digit, and each row, each column and each box holds
    // each digit.
    static constexpr int kDemands = 4 * 81;
    using Choices = std::bitset<729>;

    // Gives one demand from each group. Choice 375 is row 4, column 5, digit index 6, so it meets
    // 41, 123, 213 and 285.
    static std::array<int, 4> demandsMetBy(int choice) {
        const int row = choice / 81, column = choice / 9 % 9, digit = choice % 9;
        return {choice / 9, 81 + row * 9 + digit, 162 + column * 9 + digit,
                243 + (row / 3 * 3 + column / 3) * 9 + digit};
    }

    static const Choices& choicesMeeting(int demand) {
        // Built on the first call and then shared. Each demand ends up with the nine choices that
        // can meet it.
        static const auto table = [] {
            std::array<Choices, kDemands> all;
            for (int choice = 0; choice < 729; ++choice)
                for (const int met : demandsMetBy(choice)) all[met].set(choice);
            return all;
        }();
        return table[demand];
    }

    // Closes every choice that shares a demand with this one, including the choice itself, so no
    // demand can be met twice.
    static void take(int choice, Choices& open, std::bitset<kDemands>& met) {
        for (const int demand : demandsMetBy(choice)) {
            open &= ~choicesMeeting(demand);
            met.set(demand);
        }
    }

    // Branches on the unmet demand with the fewest open choices. The scan ends early at one
    // choice, which is forced, or at none, which is a dead end: the loop below then finds nothing
    // and returns 0.
    static int search(const Choices& open, const std::bitset<kDemands>& met) {
        if (met.all()) return 1;
        // Starts with all 729 bits set, so that the first unmet demand replaces it.
        Choices options = ~Choices();
        for (int demand = 0; demand < kDemands && options.count() > 1; ++demand)
            if (const Choices left = open & choicesMeeting(demand);
                !met[demand] && left.count() < options.count())
                options = left;

        int found = 0;
        for (int choice = 0; choice < 729 && found < 2; ++choice) {
            if (!options[choice]) continue;
            // Each option works on its own copies, so what one branch closes does not affect the
            // next.
            auto [nextOpen, nextMet] = std::pair(open, met);
            take(choice, nextOpen, nextMet);
            found += search(nextOpen, nextMet);
        }
        // The sum can pass the cap: 1 from one branch and 2 from the next make 3.
        return std::min(found, 2);
    }
};

Puzzle puzzleFor(std::uint64_t seed, const GeneratorSettings& settings) {
    Random random(seed);
    SudokuGenerator generator(random, settings);
    generator.fillSolution();
    generator.getClues();
    return generator.puzzle();
}

// A count of 1 on the full solution shows that its digits do not clash. The clues also allow one
// solution and agree with the stored one, so the stored one must be the answer to the puzzle.
void expectSound(const Puzzle& puzzle) {
    EXPECT_EQ(puzzle.solution.filled(), kSquares);
    EXPECT_EQ(ReferenceSolver::count(puzzle.solution), 1);
    EXPECT_EQ(ReferenceSolver::count(puzzle.given), 1);
    for (int square = 0; square < kSquares; ++square)
        EXPECT_TRUE(!puzzle.clue(square) || puzzle.given[square] == puzzle.solution[square]) << square;
}

TEST(SudokuGenerator, BothStrategiesMeetTheLimitWithExactlyOneSolution) {
    std::uint64_t seed = 0;
    for (const auto strategy : {clueGenerator::simple, clueGenerator::efficient}) {
        // The seed goes up with each run, so the three limits of 25 test three different puzzles
        // per strategy.
        for (const int limit : {24, 25, 25, 25, 30, 50, 60}) {
            SCOPED_TRACE(++seed);
            const Puzzle puzzle = puzzleFor(seed, {.maxClues = limit, .clueGeneratorType = strategy});
            EXPECT_LE(puzzle.given.filled(), limit);
            expectSound(puzzle);
        }
    }
}

TEST(SudokuGenerator, TheSeedDecidesThePuzzle) {
    EXPECT_EQ(puzzleFor(1, {}), puzzleFor(1, {}));
    EXPECT_NE(puzzleFor(1, {}).solution, puzzleFor(2, {}).solution);
}

TEST(SudokuGenerator, ALimitOf81NeedsNoPass) {
    EXPECT_EQ(puzzleFor(1, {.maxClues = 81}).given.filled(), 81);
}

TEST(SudokuGenerator, AnUnreachableLimitEndsWithTheFewestCluesFound) {
    std::vector<int> clues;
    // No Sudoku with a single solution has fewer than 17 clues, so a limit of 5 is never met and
    // each run uses up its passes.
    for (int passes = 1; passes <= 8; ++passes)
        clues.push_back(puzzleFor(3, {.maxClues = 5, .maxPasses = passes}).given.filled());
    // Read backwards the counts must not fall, which means that an extra pass never leaves more
    // clues than before.
    EXPECT_TRUE(std::is_sorted(clues.rbegin(), clues.rend()));
    EXPECT_LT(clues.back(), clues.front());
}

TEST(SudokuGenerator, OnlyTheEfficientStrategyMovesOnToAFreshSolution) {
    // With this seed, the thirtieth pass finds fewer clues than all before it.
    constexpr std::uint64_t kSeed = 132;
    Random random(kSeed);
    SudokuGenerator generator(random);
    generator.fillSolution();
    // Taken from the same seed before any clues are chosen, so this is the solution that every run
    // below starts from.
    const Grid first = generator.solutionGrid();
    const auto after = [&](int passes, clueGenerator strategy) {
        return puzzleFor(kSeed, {.maxClues = 5, .clueGeneratorType = strategy, .maxPasses = passes});
    };
    EXPECT_EQ(after(30, clueGenerator::simple).solution, first);
    // One pass fewer still reports the first solution, which ties the change to the thirtieth
    // pass.
    EXPECT_EQ(after(29, clueGenerator::efficient).solution, first);
    const Puzzle fresh = after(30, clueGenerator::efficient);
    EXPECT_NE(fresh.solution, first);
    expectSound(fresh);
}

TEST(SudokuGenerator, AutomaticIsEfficientOnlyBelowTheThreshold) {
    Random random;
    const auto strategy = [&](int limit) {
        return SudokuGenerator(random, {.maxClues = limit, .simpleClueGeneratorMinClues = 40}).strategy();
    };
    // The threshold itself still belongs to the simple strategy.
    EXPECT_EQ(strategy(40), clueGenerator::simple);
    EXPECT_EQ(strategy(39), clueGenerator::efficient);
}

TEST(SudokuGenerator, AStoredLimitIsClampedToTheSlider) {
    // A stored 0 gives the default of 50; other values are pulled into 25 to 60.
    for (const auto& [stored, limit] : {std::pair{0, 50}, {-7, 25}, {17, 25}, {33, 33}, {INT_MAX, 60}})
        EXPECT_EQ(clueLimitFromStored(stored), limit) << stored;
}

TEST(SudokuSolutionCount, AgreesWithTheReferenceOnNoneOneAndMany) {
    const Puzzle puzzle = puzzleFor(7, {});
    EXPECT_EQ(countSolutions(puzzle.solution), 1);
    EXPECT_EQ(countSolutions(puzzle.given), 1);
    // An empty grid has a vast number of solutions, so 2 stands for two or more.
    EXPECT_EQ(countSolutions(Grid()), 2);

    for (int square = 0; square < kSquares; ++square) {
        Grid changed = puzzle.given;
        if (puzzle.clue(square)) {
            // A pass leaves no clue that could still go.
            changed.erase(square);
            EXPECT_EQ(countSolutions(changed), 2) << square;
            EXPECT_EQ(ReferenceSolver::count(changed), 2) << square;
        } else if (const int wrong = puzzle.solution[square] % 9 + 1;
                   changed.candidates(square) >> wrong & 1) {
            // The wrong digit clashes with no neighbour, yet the puzzle's only solution has
            // another digit here, so none can remain.
            changed.place(square, wrong);
            EXPECT_EQ(countSolutions(changed), 0) << square;
        }
    }
}

TEST(SudokuGrid, RowsColumnsAndBoxesFollowTheBoxByBoxNumbering) {
    Grid grid;
    // Square 4 is the middle of the first box, so it lies in the second row and the second column.
    // It is absent from all three lists below because a square does not block itself.
    grid.place(4, 7);
    std::vector<int> row, column, box;
    for (int square = 0; square < kSquares; ++square) {
        if (!grid.freeInRow(7, square)) row.push_back(square);
        if (!grid.freeInColumn(7, square)) column.push_back(square);
        if (!grid.freeInBox(7, square)) box.push_back(square);
    }
    EXPECT_EQ(row, (std::vector{3, 5, 12, 13, 14, 21, 22, 23}));
    EXPECT_EQ(column, (std::vector{1, 7, 28, 31, 34, 55, 58, 61}));
    EXPECT_EQ(box, (std::vector{0, 1, 2, 3, 5, 6, 7, 8}));
    // The single digit counts once for each line or box through which it is seen: three times from
    // its own square, once from square 12, which shares only the row.
    EXPECT_EQ(grid.filledAround(4), 3);
    EXPECT_EQ(grid.filledAround(12), 1);
}

}  // namespace
}  // namespace qh::sudoku
