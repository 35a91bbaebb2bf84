#pragma once

#include <vector>

#include "games/connect/rules/level.h"
#include "platform/base/random.h"

namespace qh::connect {

/// All levels, from the fewest links to the most. Throws std::runtime_error if the frames do not yield
/// enough.
std::vector<Level> designCourse(Random& random);

}  // namespace qh::connect
