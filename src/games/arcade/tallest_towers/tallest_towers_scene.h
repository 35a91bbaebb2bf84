/*
 * Declares the function that builds the tower game into a caller's Scene.
 */
#pragma once

#include "platform/scene/scene.h"

namespace qh::towers {

void buildTallestTowersScene(Scene& scene);

}  // namespace qh::towers
