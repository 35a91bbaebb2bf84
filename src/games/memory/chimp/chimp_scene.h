#pragma once

#include <optional>

#include "platform/scene/scene.h"

namespace qh::chimp {

inline constexpr const char* kMenuScene = "ChimpMenu";

/// The game, in the stored mode or in the one given (0 growing, 1 classic), which is then stored.
void buildChimpScene(Scene& scene, std::optional<int> mode = std::nullopt);
void buildChimpMenuScene(Scene& scene);
void buildHowToPlayScene(Scene& scene);

}  // namespace qh::chimp
