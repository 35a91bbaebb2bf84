/*
 * Declares the builder of the 2048 scene and its one setting, the seconds each step of a move
 * takes.
 */
#pragma once

#include "platform/scene/scene.h"

namespace qh::twofold {

struct SceneSettings {
    float delay = 0.04f;
};

void buildTwofold(Scene& scene, const SceneSettings& settings = {});

}  // namespace qh::twofold
