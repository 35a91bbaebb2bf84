#pragma once

#include <vector>

#include "platform/base/random.h"
#include "track.h"

namespace qh::sounds {

/// The short sounds. The more often one is heard, the quieter it is.
std::vector<Sound> makeEffects(Random& random);

}  // namespace qh::sounds
