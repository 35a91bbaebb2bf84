#include "app/scene_list.h"

#include "app/home_scene.h"
#include "app/launch_scene.h"
#include "core/scene_names.h"
#include "games/puzzles/minesweeper/minesweeper_scene.h"
#include "games/puzzles/slide_puzzle/slide_puzzle_scene.h"
#include "games/puzzles/sudoku/sudoku_scene.h"
#include "games/puzzles/twofold/twofold_scene.h"
#include "platform/scene/scene_manager.h"

namespace qh {

void defineScenes(SceneManager& manager) {
    manager.define(scene_name::kLaunch, buildLaunchScene);
    manager.define(scene_name::kHome, buildHomeScene);
    manager.define(scene_name::kSudoku, [](Scene& scene) { sudoku::buildSudoku(scene); });
    manager.define(scene_name::k2048, [](Scene& scene) { twofold::buildTwofold(scene); });
    manager.define(scene_name::kMinesweeper, [](Scene& scene) { minesweeper::buildMinesweeper(scene); });
    manager.define(scene_name::kSlidePuzzle, [](Scene& scene) { slide_puzzle::buildSlidePuzzle(scene); });
    manager.define(minesweeper::kTitleScene, [](Scene& scene) { minesweeper::buildMinesweeperTitle(scene); });
}

}  // namespace qh
