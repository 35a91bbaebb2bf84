#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/date_time.h"

namespace qh::connect {

inline constexpr int kFirstHints = 3;
inline constexpr int kRefillSeconds = 300;
/// The stored start of a refill wait when none is pending.
inline constexpr const char* kNoRefillPending = "0";

/// The clock that the refill wait is stored in: whole seconds from the first day of year 1 to fifty
/// days before `now`. Stored values are in it, so it stays as it is.
std::int64_t refillClock(DateTime now);

/// The stored start of a refill wait; anything that is not a whole number counts as none pending (0).
std::int64_t storedRefillStart(std::string_view stored);

/// Seconds until one hint comes back, from 0 to the whole wait. A start that is not a number counts as
/// no wait at all.
int secondsUntilRefill(std::string_view storedStart, DateTime now);

}  // namespace qh::connect
