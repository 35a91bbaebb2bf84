#include "app/quiz_launch.h"

#include "core/scene_names.h"
#include "core/sharing_and_contact.h"
#include "core/stored_keys.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"

namespace qh {
namespace {

void openDailyQuiz(int playingYesterday) {
    prefs().setInt(key::kPlayingYesterday, playingYesterday);
    scenes().load(scene_name::kDailyQuiz);
}

}  // namespace

void connectQuizLaunch(SharingandContact& home) {
    home.QuillHarborBTN->onClick(home, [] { openDailyQuiz(0); });
    home.YesterdayQuizBTN->onClick(home, [] { openDailyQuiz(1); });
    home.QuillHarborWeekQBTN->onClick(home, [] {
        prefs().setInt("Isplayingcurrentweek", 0);
        scenes().load(scene_name::kWeeklyQuiz);
    });
}

}  // namespace qh
