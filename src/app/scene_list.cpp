#include "app/scene_list.h"

#include "app/home_scene.h"
#include "app/launch_scene.h"
#include "core/scene_names.h"
#include "games/words/crossword/crossword_scene.h"
#include "games/words/hangman/hangman_scene.h"
#include "games/words/scramble/scramble_scene.h"
#include "games/words/wordsearch/word_search_scene.h"
#include "platform/scene/scene_manager.h"

namespace qh {

void defineScenes(SceneManager& manager) {
    manager.define(scene_name::kLaunch, buildLaunchScene);
    manager.define(scene_name::kHome, buildHomeScene);
    manager.define(scene_name::kHangman, hangman::buildHangmanScene);
    manager.define(scene_name::kWordSearch, wordsearch::buildWordSearchScene);
    manager.define(scene_name::kWordScramble, scramble::buildWordScrambleScene);
    manager.define(scene_name::kCrossword, crossword::buildCrosswordScene);
}

}  // namespace qh
