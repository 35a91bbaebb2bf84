#pragma once

#include <vector>

#include "platform/base/random.h"
#include "track.h"

namespace qh::sounds {

/// The three loops and the game-over phrase, all quiet enough to lie under the effects.
std::vector<Sound> makeMusic(Random& random);

}  // namespace qh::sounds
