/*
 * Declares the function that fills a scene with the word search game.
 */
#pragma once

#include "platform/scene/scene.h"

namespace qh::wordsearch {

void buildWordSearchScene(Scene& scene);

}  // namespace qh::wordsearch
