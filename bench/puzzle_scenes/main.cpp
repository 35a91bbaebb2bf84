// Times how long each puzzle scene takes to open: the load and its first frame.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "driver/driver.h"

namespace {

// Opens each listed scene thirty times in a row on one Driver, so from the second time on the
// scene replaces itself. The slowest opening decides: one over the budget makes the exit code 1.
constexpr int kOpenings = 30;
constexpr double kBudgetMs = 100;

}  // namespace

int main() {
    using Clock = std::chrono::steady_clock;
    qh::Driver driver;
    bool within = true;
    for (const char* scene :
         {"Sudoku", "Twofold Deluxe/Scenes/2048Classic", "SlidePuzzle", "MSGame", "MSTitle"}) {
        std::vector<double> times;
        for (int opening = 0; opening < kOpenings; ++opening) {
            const auto start = Clock::now();
            driver.open(scene);
            driver.picture();
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        // Only once sorted is the last time the slowest and index 15 the median.
        std::ranges::sort(times);
        const double worst = times.back();
        fmt::print("{}: median {:.2f} ms, slowest {:.2f} ms (budget {} ms)\n", scene, times[kOpenings / 2],
                   worst, kBudgetMs);
        // A miss sticks, yet the remaining scenes are still timed and printed.
        within = within && worst <= kBudgetMs;
    }
    return within ? 0 : 1;
}
