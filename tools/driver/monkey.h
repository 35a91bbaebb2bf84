#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "driver/driver.h"

namespace qh {

/// Plays at random: taps, drags, keys, wheels, turns, trips to the background, days passing and waits,
/// the same for the same seed. It stops early if the app quits or does wrong: besides a crash, that is a
/// write of the app's that the server refuses, or a frame so long that the app stands frozen.
class Monkey {
public:
    /// Far beyond any frame of a working app, even under a sanitizer: a freeze, not a slow frame.
    static constexpr double kFrozenSeconds = 5;

    Monkey(Driver& driver, std::uint64_t seed, double frozenSeconds = kFrozenSeconds);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    /// Returns how many were played.
    int play(int events);
    /// What it found wrong, one line each.
    const std::vector<std::string>& faults() const { return faults_; }

private:
    Vec2 anywhere();
    void once();

    Driver& driver_;
    Random random_;
    double frozenSeconds_;
    std::vector<std::string> faults_;
};

}  // namespace qh
