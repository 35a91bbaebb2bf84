/*
 * Measures the wait for a new hint by comparing a start stored as text with the present time on
 * the same shifted clock.
 */
#include "games/connect/rules/hints.h"

#include <algorithm>
#include <charconv>

namespace qh::connect {

std::int64_t refillClock(DateTime now) {
    static const DateTime kFirstDay(1, 1, 1);
    return static_cast<std::int64_t>(now.plusDays(-50).secondsSince(kFirstDay));
}

std::int64_t storedRefillStart(std::string_view stored) {
    std::int64_t start = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), start);
    // from_chars stops quietly at the first character that is no digit, so the end is checked too:
    // "12a" gives 0, not 12.
    return error == std::errc{} && end == stored.data() + stored.size() ? start : 0;
}

int secondsUntilRefill(std::string_view storedStart, DateTime now) {
    // A start of 1000 read at 1120 leaves 300 - 120 = 180 seconds.
    const std::int64_t left = kRefillSeconds - (refillClock(now) - storedRefillStart(storedStart));
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, kRefillSeconds));
}

}  // namespace qh::connect
