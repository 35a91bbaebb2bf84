/*
 * Declares the function that fills a scene with the hangman game.
 */
#pragma once

#include "platform/scene/scene.h"

namespace qh::hangman {

void buildHangmanScene(Scene& scene);

}  // namespace qh::hangman
