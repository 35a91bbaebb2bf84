#include "games/puzzles/sudoku/rules/generator.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <optional>
#include <vector>

#include "games/puzzles/sudoku/rules/solution_count.h"

namespace qh::sudoku {
namespace {

constexpr int kPassesPerSolution = 30;

/// The first digit that fits, counting up from a random one and on from 9 to 1.
std::optional<int> getNumber(const Grid& grid, int square, Random& random) {
    const unsigned fitting = grid.candidates(square);
    if (fitting == 0) return std::nullopt;
    const int first = random.range(1, 10);
    const unsigned fromFirst = fitting >> first << first;
    return std::countr_zero(fromFirst != 0 ? fromFirst : fitting);
}

/// Nothing at a dead end.
std::optional<Grid> regenerate(Random& random) {
    Grid grid;
    for (int square = 0; square < kSquares; ++square) {
        const auto digit = getNumber(grid, square, random);
        if (!digit) return std::nullopt;
        grid.place(square, *digit);
    }
    return grid;
}

void checkForClue(Grid& given, int square) {
    const int digit = given[square];
    given.erase(square);
    const bool forced = std::has_single_bit(given.candidates(square));
    if (!forced && checkSolutions(given) != 1) given.place(square, digit);
}

int mostSurrounded(const Grid& given, const std::vector<int>& candidates, Random& random) {
    std::vector<int> best;
    best.reserve(candidates.size());
    int highest = 0;
    for (const int square : candidates) {
        const int count = given.surroundingClueCount(square);
        if (count > highest) best.clear();
        highest = std::max(highest, count);
        if (count == highest) best.push_back(square);
    }
    return random.pick(best);
}

/// One removal pass, which tries every square once.
Grid generateClues(Grid given, clueGenerator strategy, Random& random) {
    std::vector<int> candidates(kSquares);
    std::iota(candidates.begin(), candidates.end(), 0);
    while (!candidates.empty()) {
        const int square = strategy == clueGenerator::simple ? random.pick(candidates)
                                                             : mostSurrounded(given, candidates, random);
        std::erase(candidates, square);
        checkForClue(given, square);
    }
    return given;
}

}  // namespace

int clueLimitFromStored(int stored) {
    return stored == 0 ? kDefaultClueLimit : std::clamp(stored, kLowestClueLimit, kHighestClueLimit);
}

clueGenerator GeneratorSettings::strategy() const {
    if (clueGeneratorType != clueGenerator::automatic) return clueGeneratorType;
    return maxClues < simpleClueGeneratorMinClues ? clueGenerator::efficient : clueGenerator::simple;
}

Grid generate(Random& random) {
    for (;;)
        if (const auto grid = regenerate(random)) return *grid;
}

Puzzle getClues(Grid solution, const GeneratorSettings& settings, Random& random) {
    const clueGenerator strategy = settings.strategy();
    Puzzle best{.solution = solution, .given = solution};
    for (int pass = 1; pass <= settings.maxPasses && best.given.clues() > settings.maxClues; ++pass) {
        if (strategy == clueGenerator::efficient && pass % kPassesPerSolution == 0)
            solution = generate(random);
        const Grid given = generateClues(solution, strategy, random);
        if (given.clues() < best.given.clues()) best = {.solution = solution, .given = given};
    }
    return best;
}

}  // namespace qh::sudoku
