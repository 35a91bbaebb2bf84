#include "app/app.h"

#include "app/scene_list.h"
#include "kit/alert_view.h"

namespace qh {

App::App(const AppOptions& options, Engine::Backends backends)
    : engine_({options.dataFolder, options.windowSize, options.device, options.seed, options.now}, backends) {
    kit::installAlertView(engine_.scenes.active());
    defineScenes(engine_.scenes);
    if (!engine_.scenes.load(options.firstScene)) engine_.scenes.load(scene_name::kLaunch);
}

}  // namespace qh
