// Times how long each memory game's scene takes to open and show its first frame.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "driver/driver.h"

namespace {

// Goes through a list of scenes on one Driver, timing thirty openings of each and going to the
// start menu after each one. A single opening over the budget, in any scene, makes the exit code
// 1.
constexpr int kOpenings = 30;
constexpr double kBudgetMs = 100;

}  // namespace

int main() {
    using Clock = std::chrono::steady_clock;
    qh::Driver driver;
    driver.engine();
    bool fits = true;
    for (const char* scene :
         {"Patterns", "MatchIt", "ChimpTest", "ChimpMenu", "Classic", "Challenge", "HowToPlay"}) {
        std::vector<double> times;
        for (int opening = 0; opening < kOpenings; ++opening) {
            const auto start = Clock::now();
            driver.open(scene);
            driver.picture();
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            // Outside the timed span, so that the next opening comes from the menu and not from
            // the same scene.
            driver.open("CS_StartMenu");
        }
        std::ranges::sort(times);
        // With thirty sorted times, index 15 is the upper of the two middle ones.
        const double median = times[kOpenings / 2];
        const double slowest = times.back();
        fmt::print("{:<10} median {:6.2f} ms, slowest {:6.2f} ms (budget {} ms)\n", scene, median, slowest,
                   kBudgetMs);
        fits = fits && slowest <= kBudgetMs;
    }
    return fits ? 0 : 1;
}
