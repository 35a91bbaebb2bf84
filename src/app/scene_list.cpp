/*
 * Registers the app's scenes with the manager, each name paired with the function that builds it.
 * The launch and home scenes come first, then the quizzes, then the games. The news quizzes are
 * also joined to the account's scores as they are built; the other scenes need only their builder.
 * A new scene has to be defined here, or in a game's own function called from here, to be
 * registered with the rest.
 */
#include "app/scene_list.h"

#include "app/home_scene.h"
#include "app/launch_scene.h"
#include "app/quiz_launch.h"
#include "core/scene_names.h"
#include "games/arcade/balls_vs_blocks/balls_vs_blocks_scene.h"
#include "games/arcade/colour_blocks/colour_blocks_scene.h"
#include "games/arcade/tallest_towers/tallest_towers_scene.h"
#include "games/connect/scenes.h"
#include "games/memory/chimp/chimp_scene.h"
#include "games/memory/chimp/fifteen_controler.h"
#include "games/memory/matchit/matchit_scene.h"
#include "games/memory/patterns/patterns_scene.h"
#include "games/puzzles/minesweeper/minesweeper_scene.h"
#include "games/puzzles/slide_puzzle/slide_puzzle_scene.h"
#include "games/puzzles/sudoku/sudoku_scene.h"
#include "games/puzzles/twofold/twofold_scene.h"
#include "games/solitaire/solitaire_scene.h"
#include "games/words/crossword/crossword_scene.h"
#include "games/words/hangman/hangman_scene.h"
#include "games/words/scramble/scramble_scene.h"
#include "games/words/wordsearch/word_search_scene.h"
#include "platform/net/network.h"
#include "platform/scene/scene_manager.h"
#include "quiz/play/quiz_scenes.h"
#include "quiz/play/scene_components.h"

namespace qh {

void defineScenes(SceneManager& manager) {
    // Only the quiz scenes bring music; every other scene ends it, and colour blocks then plays its own.
    manager.finishEach(quiz::addSilence);
    manager.define(scene_name::kLaunch, buildLaunchScene);
    manager.define(scene_name::kHome, buildHomeScene);
    // The server's address is read inside the lambda, when the scene is built, not when it is
    // defined. The quiz is built first, as an argument, and the controller that comes back is then
    // connected to the scores.
    manager.define(scene_name::kDailyQuiz, [](Scene& scene) {
        connectQuizScores(scene,
                          quiz::buildNewsQuiz(scene, quiz::QuizKind::Daily, network().serverUrl() + "/XML/"));
    });
    manager.define(scene_name::kWeeklyQuiz, [](Scene& scene) {
        connectQuizScores(
            scene, quiz::buildNewsQuiz(scene, quiz::QuizKind::Weekly, network().serverUrl() + "/XML/"));
    });
    // Unlike the two news quizzes, this one is not passed to connectQuizScores, so its result is
    // not handed to the scores here.
    manager.define(scene_name::kCategoryChallenge, [](Scene& scene) { quiz::buildCategoryChallenge(scene); });
    manager.define(scene_name::kHangman, hangman::buildHangmanScene);
    manager.define(scene_name::kWordSearch, wordsearch::buildWordSearchScene);
    manager.define(scene_name::kWordScramble, scramble::buildWordScrambleScene);
    manager.define(scene_name::kCrossword, crossword::buildCrosswordScene);
    manager.define(scene_name::kSudoku, [](Scene& scene) { sudoku::buildSudoku(scene); });
    manager.define(scene_name::k2048, [](Scene& scene) { twofold::buildTwofold(scene); });
    manager.define(scene_name::kMinesweeper, [](Scene& scene) { minesweeper::buildMinesweeper(scene); });
    manager.define(scene_name::kSlidePuzzle, [](Scene& scene) { slide_puzzle::buildSlidePuzzle(scene); });
    // The title scene is separate from the game's, and its name comes from the game's own header,
    // not from scene_name.
    manager.define(minesweeper::kTitleScene, [](Scene& scene) { minesweeper::buildMinesweeperTitle(scene); });
    // This game registers its scenes itself, so changes to them belong in its own defineScenes.
    connect::defineScenes(manager);
    manager.define(scene_name::kPatterns, patterns::buildPatternsScene);
    manager.define(scene_name::kMatchIt, matchit::buildMatchItScene);
    // One builder serves three scenes: this one leaves out the second argument, Classic passes 1
    // and Challenge passes 0. A change to buildChimpScene therefore touches all three.
    manager.define(scene_name::kChimpTest, [](Scene& scene) { chimp::buildChimpScene(scene); });
    manager.define(chimp::kMenuScene, chimp::buildChimpMenuScene);
    manager.define(chimp::Common::Classic, [](Scene& scene) { chimp::buildChimpScene(scene, 1); });
    manager.define(chimp::Common::Challenge, [](Scene& scene) { chimp::buildChimpScene(scene, 0); });
    manager.define(chimp::Common::HowToPlay, chimp::buildHowToPlayScene);
    manager.define(scene_name::kBallsVsBlocks, balls::buildBallsVsBlocksScene);
    manager.define(scene_name::kTallestTowers, towers::buildTallestTowersScene);
    manager.define(scene_name::kColourBlocks, colour_blocks::buildColourBlocksScene);
    // A second scene of the same game, defined under the game's own name for it.
    manager.define(colour_blocks::kCharacterSelection, colour_blocks::buildCharacterSelectionScene);
    manager.define(scene_name::kSolitaire, solitaire::buildSolitaire);
}

}  // namespace qh
