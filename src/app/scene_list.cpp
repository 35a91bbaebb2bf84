#include "app/scene_list.h"

#include "app/home_scene.h"
#include "app/launch_scene.h"
#include "core/scene_names.h"
#include "platform/scene/scene_manager.h"

namespace qh {

void defineScenes(SceneManager& manager) {
    manager.define(scene_name::kLaunch, buildLaunchScene);
    manager.define(scene_name::kHome, buildHomeScene);
}

}  // namespace qh
