// Plays the whole app at random for a number of events, starting afresh at every scene in turn whenever the
// app quits, and reports how far it got. A crash, a hang or a sanitizer's complaint is the failure.
// Usage: quillharbor-monkey [EVENTS] [SEED]

#include <fmt/core.h>

#include <charconv>

#include "app/scene_list.h"
#include "driver/monkey.h"

int main(int argc, char** argv) {
    using namespace qh;
    long events = 100'000;
    std::uint64_t seed = 1;
    if (argc > 1) std::from_chars(argv[1], argv[1] + std::strlen(argv[1]), events);
    if (argc > 2) std::from_chars(argv[2], argv[2] + std::strlen(argv[2]), seed);

    SceneManager manager;
    defineScenes(manager);
    const auto scenes = manager.names();
    constexpr long kBatch = 500;
    long played = 0;
    for (std::size_t round = 0; played < events; ++round) {
        const std::string& first = scenes[round % scenes.size()];
        Driver driver({.seed = seed + round, .firstScene = first});
        driver.frames();
        Monkey monkey(driver, seed * 7919 + round);
        while (played < events && !driver.hasQuit()) {
            played += monkey.play(static_cast<int>(std::min(kBatch, events - played)));
            if (played % 10'000 < kBatch) {
                fmt::print("{} events, now in {}\n", played, driver.engine().scenes.activeName());
                std::fflush(stdout);
            }
            // A fresh start now and then, so that every scene gets its turn.
            if (played % 5'000 < kBatch) break;
        }
    }
    fmt::print("{} events played without a fault\n", played);
    return 0;
}
