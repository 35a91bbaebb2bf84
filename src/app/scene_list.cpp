#include "app/scene_list.h"

#include "app/home_scene.h"
#include "app/launch_scene.h"
#include "core/scene_names.h"
#include "games/arcade/balls_vs_blocks/balls_vs_blocks_scene.h"
#include "games/arcade/colour_blocks/colour_blocks_scene.h"
#include "games/arcade/tallest_towers/tallest_towers_scene.h"
#include "games/connect/scenes.h"
#include "games/memory/chimp/chimp_scene.h"
#include "games/memory/chimp/fifteen_controler.h"
#include "games/memory/matchit/matchit_scene.h"
#include "games/memory/patterns/patterns_scene.h"
#include "platform/scene/scene_manager.h"

namespace qh {

void defineScenes(SceneManager& manager) {
    manager.define(scene_name::kLaunch, buildLaunchScene);
    manager.define(scene_name::kHome, buildHomeScene);
    connect::defineScenes(manager);
    manager.define(scene_name::kPatterns, patterns::buildPatternsScene);
    manager.define(scene_name::kMatchIt, matchit::buildMatchItScene);
    manager.define(scene_name::kChimpTest, [](Scene& scene) { chimp::buildChimpScene(scene); });
    manager.define(chimp::kMenuScene, chimp::buildChimpMenuScene);
    manager.define(chimp::Common::Classic, [](Scene& scene) { chimp::buildChimpScene(scene, 1); });
    manager.define(chimp::Common::Challenge, [](Scene& scene) { chimp::buildChimpScene(scene, 0); });
    manager.define(chimp::Common::HowToPlay, chimp::buildHowToPlayScene);
    manager.define(scene_name::kBallsVsBlocks, balls::buildBallsVsBlocksScene);
    manager.define(scene_name::kTallestTowers, towers::buildTallestTowersScene);
    manager.define(scene_name::kColourBlocks, colour_blocks::buildColourBlocksScene);
    manager.define(colour_blocks::kCharacterSelection, colour_blocks::buildCharacterSelectionScene);
}

}  // namespace qh
