// Plays the whole app at random for a number of events, starting afresh at every scene in turn whenever the
// app quits, and reports how far it got. A crash, a hang, a sanitizer's complaint, a write of the app's that
// the server refuses or a frozen frame is the failure.

#include <fmt/core.h>

#include <charconv>
#include <cstring>
#include <optional>

#include "app/scene_list.h"
#include "driver/monkey.h"

namespace {

constexpr const char* kUsage =
    "Usage: quillharbor-monkey [EVENTS] [SEED]\n"
    "Plays the app at random for EVENTS events (default 100000) from SEED (default 1), and fails on a\n"
    "crash, a write that the server refuses or a frame longer than {} s.\n"
    "Options: --help prints this, --version the version.\n";

template <class Number>
std::optional<Number> numberIn(const char* text) {
    Number number{};
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace qh;
    const auto usage = [](std::FILE* stream) { fmt::print(stream, kUsage, Monkey::kFrozenSeconds); };
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            usage(stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            fmt::print("quillharbor-monkey {}\n", QH_VERSION);
            return 0;
        }
    }
    const auto events = argc > 1 ? numberIn<long>(argv[1]) : std::optional(100'000L);
    const auto seed = argc > 2 ? numberIn<std::uint64_t>(argv[2]) : std::optional<std::uint64_t>(1);
    if (argc > 3 || !events || *events <= 0 || !seed) {
        usage(stderr);
        return 2;
    }

    SceneManager manager;
    defineScenes(manager);
    const auto scenes = manager.names();
    constexpr long kBatch = 500;
    long played = 0;
    for (std::size_t round = 0; played < *events; ++round) {
        const std::string& first = scenes[round % scenes.size()];
        Driver driver({.seed = *seed + round, .firstScene = first});
        driver.frames();
        Monkey monkey(driver, *seed * 7919 + round);
        while (played < *events && !driver.hasQuit()) {
            played += monkey.play(static_cast<int>(std::min(kBatch, *events - played)));
            if (!monkey.faults().empty()) {
                for (const auto& fault : monkey.faults()) fmt::print(stderr, "fault: {}\n", fault);
                fmt::print(stderr, "after {} events, in round {} from {}\n", played, round, first);
                return 1;
            }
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
