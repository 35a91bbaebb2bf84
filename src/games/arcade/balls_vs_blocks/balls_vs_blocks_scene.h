/*
 * Declares the one call that fills a scene with the game.
 */
#pragma once

#include "platform/scene/scene.h"

namespace qh::balls {

void buildBallsVsBlocksScene(Scene& scene);

}  // namespace qh::balls
