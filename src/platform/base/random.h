#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace qh {

/// A seedable source of chance. A seed gives the same numbers with every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    std::uint64_t next();

    /// Uniform from `from` up to but not including `below`; `from` when that range is empty.
    int range(int from, int below);
    float range(float from, float below);
    int below(int limit) { return range(0, limit); }
    /// Uniform in [0, 1).
    float unit();
    bool chance(float probability) { return unit() < probability; }

    /// Any element of a non-empty container.
    template <class Container>
    auto& pick(Container& items) {
        return items[static_cast<std::size_t>(below(static_cast<int>(std::size(items))))];
    }

    template <class Container>
    void shuffle(Container& items) {
        const int count = static_cast<int>(std::size(items));
        for (int i = 0; i < count; ++i)
            std::iter_swap(std::begin(items) + i, std::begin(items) + range(i, count));
    }

private:
    std::uint64_t state_;
};

}  // namespace qh
