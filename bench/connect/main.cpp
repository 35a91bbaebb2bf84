// Times how long the level menu and the largest level take to open and show their first picture.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "common/bench_options.h"
#include "driver/driver.h"
#include "games/connect/datas.h"
#include "games/connect/game_data.h"
#include "games/connect/scenes.h"
#include "platform/base/strings.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"

namespace {

// Both scenes go through one timing loop on a shared Driver, and a scene passes only if its
// slowest run keeps the budget. The preferences are stored before the menu is timed, and the level
// file is searched between the two measurements. The chosen level's index is held in GameData's
// shared instance, which is set again before each opening.
constexpr int kRuns = 15;
constexpr double kBudgetMs = 100;

using namespace qh;

// Levels that cannot be read are skipped, and a tie keeps the earlier one: link counts of 4, 9 and
// 9 give index 1. If none has a link, the result is 0.
int largestLevel() {
    const std::string file = resources().text(connect::kLevelFile).value_or("");
    int largest = 0;
    std::size_t most = 0;
    for (int index = 0; index < connect::totalLevel; ++index) {
        const auto level = connect::readLevel(file, index);
        if (level && level->links.size() > most) {
            most = level->links.size();
            largest = index;
        }
    }
    return largest;
}

template <class Prepare>
bool opensInTime(Driver& driver, const char* what, const char* scene, Prepare prepare) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        // Runs before the clock starts, so its cost is not counted.
        prepare();
        const auto start = Clock::now();
        driver.open(scene);
        driver.picture();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(times);
    // Index 15 / 2 = 7 is the eighth of fifteen sorted times, the exact middle.
    fmt::print("{}: median {:.1f} ms, slowest {:.1f} ms (budget {} ms)\n", what, times[kRuns / 2],
               times.back(), kBudgetMs);
    return times.back() <= kBudgetMs;
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App options(
        "Times how long the level menu and the largest level of connect take to open and show their first "
        "picture.",
        "connect_bench");
    if (const auto ended = qh::bench::parse(options, argc, argv)) return *ended;
    Driver driver;
    driver.frames();
    prefs().setInt(connect::keys::kLevelPassed, connect::totalLevel - 1);
    prefs().setInt(connect::keys::kFirstLaunch, 1);
    const bool menu = opensInTime(driver, "level menu, all levels open", connect::names::kLevelMenu, [] {});
    const int largest = largestLevel();
    const bool level = opensInTime(driver, "largest level", connect::names::kGame,
                                   [largest] { connect::GameData::getInstance().cLevel = largest; });
    // Both results are already in, so a slow menu does not keep the level from being timed.
    return menu && level ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "connect_bench: {}\n", error.what());
    return 1;
}
