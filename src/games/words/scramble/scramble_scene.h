/*
 * Declares the single entry point that takes the scene to build into.
 */
#pragma once

#include "platform/scene/scene.h"

namespace qh::scramble {

void buildWordScrambleScene(Scene& scene);

}  // namespace qh::scramble
