#include "app/scene_list.h"

#include "app/home_scene.h"
#include "app/launch_scene.h"
#include "core/scene_names.h"
#include "platform/net/network.h"
#include "platform/scene/scene_manager.h"
#include "quiz/play/quiz_scenes.h"

namespace qh {

void defineScenes(SceneManager& manager) {
    manager.define(scene_name::kLaunch, buildLaunchScene);
    manager.define(scene_name::kHome, buildHomeScene);
    manager.define(scene_name::kDailyQuiz, [](Scene& scene) {
        quiz::buildNewsQuiz(scene, quiz::QuizKind::Daily, network().serverUrl() + "/XML/");
    });
    manager.define(scene_name::kWeeklyQuiz, [](Scene& scene) {
        quiz::buildNewsQuiz(scene, quiz::QuizKind::Weekly, network().serverUrl() + "/XML/");
    });
    manager.define(scene_name::kCategoryChallenge, [](Scene& scene) { quiz::buildCategoryChallenge(scene); });
}

}  // namespace qh
