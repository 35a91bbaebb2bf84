/*
 * Declares the one function that builds the crossword in the scene given.
 */
#pragma once

#include "platform/scene/scene.h"

namespace qh::crossword {

void buildCrosswordScene(Scene& scene);

}  // namespace qh::crossword
