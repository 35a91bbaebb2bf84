// Times opening and first drawing each word game's scene, with its content and saved progress read, and
// fails if one is over budget.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "driver/driver.h"

int main() {
    using namespace qh;
    using Clock = std::chrono::steady_clock;
    constexpr int kRounds = 20;
    constexpr double kBudgetMs = 100;

    Driver driver;
    bool within = true;
    for (const char* scene : {"Hangman", "WordSearch", "WordScramble", "Crossword"}) {
        std::vector<double> times;
        for (int round = 0; round < kRounds; ++round) {
            driver.open("CS_StartMenu");
            const auto start = Clock::now();
            driver.open(scene);
            driver.frames(1);
            driver.picture();
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        std::ranges::sort(times);
        const double worst = times.back();
        fmt::print("{}: opens in {:.1f} ms at the median, {:.1f} ms at worst (budget {} ms)\n", scene,
                   times[kRounds / 2], worst, kBudgetMs);
        within = within && worst <= kBudgetMs;
    }
    return within ? 0 : 1;
}
