#include "app/scene_list.h"

#include "core/scene_names.h"
#include "games/puzzles/sudoku/sudoku_scene.h"
#include "platform/scene/scene_manager.h"

namespace qh {

void defineScenes(SceneManager& manager) {
    manager.define(scene_name::kLaunch, [](Scene&) {});
    manager.define(scene_name::kHome, [](Scene&) {});
    manager.define(scene_name::kSudoku, [](Scene& scene) { sudoku::buildSudoku(scene); });
}

}  // namespace qh
