/*
 * Joins the formatted time and a random number below 9999 with a hyphen.
 */
#include "core/player_id.h"

#include <fmt/core.h>

#include "platform/base/random.h"

namespace qh {

std::string makeLocalPlayerId(DateTime utcNow, Random& random) {
    return fmt::format("{}-{}", utcNow.format("yyyymmddhhmmss"), random.below(9999));
}

}  // namespace qh
