/*
 * Declares one function, which works on a Scene that the caller already has.
 */
#pragma once

#include "platform/scene/scene.h"

namespace qh::solitaire {

void buildSolitaire(Scene& scene);

}  // namespace qh::solitaire
