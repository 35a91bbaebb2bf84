#pragma once

#include "games/memory/services/coin_manager.h"
#include "platform/scene/scene.h"

namespace qh::patterns {

/// Coins that a new player holds: enough for some of colour blocks' skins.
inline constexpr int kInitialCoins = Tolvo::CoinManager::kStartingCoins;

void buildPatternsScene(Scene& scene);

}  // namespace qh::patterns
