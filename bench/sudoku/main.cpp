// Times whole puzzles one by one, since the slowest few matter as much as the usual one.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "common/bench_options.h"
#include "games/puzzles/sudoku/rules/generator.h"

namespace {

// With 1000 sorted times the median is at index 500 and the p99 at index 990, so the nine slowest
// puzzles may exceed the p99 budget.
constexpr int kPuzzles = 1000;

struct Budget {
    int maxClues;
    double medianMs;
    double p99Ms;
};

bool meets(Budget budget) {
    using namespace qh::sudoku;
    using Clock = std::chrono::steady_clock;
    std::vector<double> times;
    int clues = 0;
    // Each puzzle has its own seed, so a run can be repeated and a single puzzle made again
    // without those before it.
    for (int seed = 1; seed <= kPuzzles; ++seed) {
        qh::Random random(seed);
        const auto start = Clock::now();
        // The time covers building the generator too. The solution has to be filled before clues
        // are chosen from it.
        SudokuGenerator generator(random, {.maxClues = budget.maxClues});
        generator.fillSolution();
        generator.getClues();
        clues += generator.clues();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(times);
    const double median = times[kPuzzles / 2];
    const double p99 = times[kPuzzles * 99 / 100];
    // The factor 1.0 keeps the average's fraction, which a division of whole numbers would drop.
    fmt::print("limit {}: median {:.2f} ms (budget {}), p99 {:.2f} ms (budget {}), {:.1f} clues on average\n",
               budget.maxClues, median, budget.medianMs, p99, budget.p99Ms, 1.0 * clues / kPuzzles);
    return median <= budget.medianMs && p99 <= budget.p99Ms;
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App options("Times making whole sudoku puzzles one by one.", "sudoku_bench");
    if (const auto ended = qh::bench::parse(options, argc, argv)) return *ended;
    // Both limits are measured before the results are combined, so the second is printed even if
    // the first misses its budget.
    const bool hard = meets({.maxClues = 25, .medianMs = 10, .p99Ms = 100});
    const bool usual = meets({.maxClues = 50, .medianMs = 2, .p99Ms = 2});
    return hard && usual ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "sudoku_bench: {}\n", error.what());
    return 1;
}
