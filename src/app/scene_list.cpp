#include "app/scene_list.h"

#include "core/scene_names.h"
#include "games/memory/matchit/matchit_scene.h"
#include "games/memory/patterns/patterns_scene.h"
#include "platform/scene/scene_manager.h"

namespace qh {

void defineScenes(SceneManager& manager) {
    manager.define(scene_name::kLaunch, [](Scene&) {});
    manager.define(scene_name::kHome, [](Scene&) {});
    manager.define(scene_name::kPatterns, patterns::buildPatternsScene);
    manager.define(scene_name::kMatchIt, matchit::buildMatchItScene);
}

}  // namespace qh
