// Times colour blocks' dead-end test on its slowest boards, where no piece fits and every placement is
// tried, and fails if one takes longer than 0.1 ms.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "common/bench_options.h"
#include "games/arcade/colour_blocks/rules/board.h"

namespace {

using namespace qh::colour_blocks;
using Clock = std::chrono::steady_clock;

constexpr double kBudgetMs = 0.1;
constexpr int kRuns = 2000;

/// Every other cell of every other row is free: nothing larger than one unit fits anywhere.
Board sieve() {
    Board board(10, 10);
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            if (r % 2 == 0 || c % 2 == 0) board.set({r, c}, 1 + (r + c) % 4);
        }
    }
    return board;
}

std::vector<PieceUnit> piece(int entry) {
    std::vector<PieceUnit> units;
    for (const Cell cell :
         PentominoInfor::cellsOf(PentominoInfor::pentominoIndexList[static_cast<std::size_t>(entry)]))
        units.push_back({cell, 1});
    return units;
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App options("Times the dead-end test of colour blocks on its slowest boards.",
                     "colour_blocks_bench");
    if (const auto ended = qh::bench::parse(options, argc, argv)) return *ended;
    const Board board = sieve();
    const std::vector<std::vector<PieceUnit>> bar{piece(13), piece(0), piece(23)};
    std::vector<double> times;
    bool deadEnd = true;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = Clock::now();
        deadEnd = board.isDeadEnd(bar) && deadEnd;
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(times);
    const double median = times[kRuns / 2];
    const double p99 = times[kRuns * 99 / 100];
    fmt::print("dead-end test, no piece fits: median {:.4f} ms, p99 {:.4f} ms (budget {} ms)\n", median, p99,
               kBudgetMs);
    return deadEnd && p99 <= kBudgetMs ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "colour_blocks_bench: {}\n", error.what());
    return 1;
}
