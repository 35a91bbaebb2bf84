/*
 * Steps a 64-bit state and scrambles it into each number; ranges and fractions are drawn from that
 * one stream, so the order of calls decides the results.
 */
#include "platform/base/random.h"

namespace qh {

// SplitMix64: every seed, zero included, starts a full-period sequence.
std::uint64_t Random::next() {
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15ULL;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ULL;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
    return mixed ^ (mixed >> 31);
}

int Random::range(int from, int below) {
    if (below <= from) return from;
    // Widened first, as the span between two ints can exceed an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{below} - from);
    return static_cast<int>(from + static_cast<std::int64_t>(next() % span));
}

float Random::range(float from, float below) {
    return from + (below - from) * unit();
}

float Random::unit() {
    // Keeps 24 bits, which a float holds exactly, so the result cannot round up to 1.
    return static_cast<float>(next() >> 40) * 0x1p-24f;
}

}  // namespace qh
