#pragma once

#include "platform/scene/scene.h"

namespace qh::patterns {

/// Coins that a new player holds: enough for some of colour blocks' skins.
inline constexpr int kInitialCoins = 300;

void buildPatternsScene(Scene& scene);

}  // namespace qh::patterns
