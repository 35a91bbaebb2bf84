#include "app/scene_list.h"

#include "core/scene_names.h"
#include "games/connect/scenes.h"
#include "platform/scene/scene_manager.h"

namespace qh {

void defineScenes(SceneManager& manager) {
    manager.define(scene_name::kLaunch, [](Scene&) {});
    manager.define(scene_name::kHome, [](Scene&) {});
    connect::defineScenes(manager);
}

}  // namespace qh
