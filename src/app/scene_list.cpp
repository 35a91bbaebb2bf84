#include "app/scene_list.h"

#include "app/home_scene.h"
#include "app/launch_scene.h"
#include "core/scene_names.h"
#include "games/arcade/balls_vs_blocks/balls_vs_blocks_scene.h"
#include "games/arcade/tallest_towers/tallest_towers_scene.h"
#include "games/connect/scenes.h"
#include "platform/scene/scene_manager.h"

namespace qh {

void defineScenes(SceneManager& manager) {
    manager.define(scene_name::kLaunch, buildLaunchScene);
    manager.define(scene_name::kHome, buildHomeScene);
    connect::defineScenes(manager);
    manager.define(scene_name::kBallsVsBlocks, balls::buildBallsVsBlocksScene);
    manager.define(scene_name::kTallestTowers, towers::buildTallestTowersScene);
}

}  // namespace qh
