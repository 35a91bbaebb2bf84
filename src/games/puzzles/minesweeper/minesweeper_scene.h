#pragma once

#include <optional>

#include "games/puzzles/minesweeper/rules/minefield.h"
#include "platform/scene/scene.h"

namespace qh::minesweeper {

inline constexpr const char* kTitleScene = "MSTitle";

struct SceneSettings {
    /// Mines placed in advance, in place of random ones.
    std::optional<Minefield> field;
};

/// The playing screen, "MSGame".
void buildMinesweeper(Scene& scene, const SceneSettings& settings = {});
/// The title screen, with its help pages.
void buildMinesweeperTitle(Scene& scene);

}  // namespace qh::minesweeper
