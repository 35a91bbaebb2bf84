#pragma once

#include <cstdint>

#include "driver/driver.h"

namespace qh {

/// Plays at random: taps, drags, keys, wheels, turns, trips to the background, days passing and waits,
/// the same for the same seed. It stops early if the app quits.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {}

    /// Returns how many were played.
    int play(int events);

private:
    Vec2 anywhere();
    void once();

    Driver& driver_;
    Random random_;
};

}  // namespace qh
