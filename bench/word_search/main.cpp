// Times choosing and placing the words of every puzzle, and fails if one gives up or is over budget.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "common/bench_options.h"
#include "games/words/wordsearch/rules/categories.h"
#include "games/words/wordsearch/rules/placement.h"
#include "platform/base/files.h"

// The function try block sends an exception from any step to the handler at the end, so it too
// gives exit code 1.
int main(int argc, char** argv) try {
    CLI::App options("Times choosing and placing the words of every word search puzzle.",
                     "word_search_bench");
    if (const auto ended = qh::bench::parse(options, argc, argv)) return *ended;
    using namespace qh;
    using namespace qh::wordsearch;
    using Clock = std::chrono::steady_clock;
    constexpr int kRounds = 2000;
    constexpr double kBudgetMs = 20;

    Random random;
    double worstP99 = 0;
    int mostResets = 0;
    const auto categories = parseCategories(readFile(sharedFolder() / "assets" / kCategoriesFile).value());
    for (const auto& source : categories) {
        for (const auto& puzzle : source.wordPuzzles) {
            std::vector<double> times;
            for (int round = 0; round < kRounds; ++round) {
                // The clock covers both choosing and placing. The grid lives until the round ends,
                // so freeing it is not timed.
                const auto start = Clock::now();
                const auto grid =
                    placeWords(chooseWords(source, puzzle, random).value(), puzzle.size, random);
                times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                // A null grid counts as kMostResets, which fails the run below however fast the
                // round was.
                mostResets = std::max(mostResets, grid ? grid->resetCount : kMostResets);
            }
            std::ranges::sort(times);
            // With 2000 rounds this is times[1980], so the 19 slowest rounds of a puzzle cannot
            // fail the run by their time.
            worstP99 = std::max(worstP99, times[kRounds * 99 / 100]);
        }
    }
    fmt::print("word placement: p99 {:.3f} ms on the slowest puzzle (budget {} ms), at most {} resets\n",
               worstP99, kBudgetMs, mostResets);
    // Without categories the loops never run and both maxima stay 0, which would pass, hence the
    // first condition.
    return !categories.empty() && worstP99 <= kBudgetMs && mostResets < kMostResets ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "word_search_bench: {}\n", error.what());
    return 1;
}
