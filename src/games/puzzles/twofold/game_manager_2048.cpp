/*
 * Runs a game of 2048 on screen: it turns keys and swipes into moves, lets the rule board work
 * them out step by step, and mirrors every step on the tiles. Both input components go through the
 * same gate, which finds the manager and refuses while a move runs, the game is over or help is
 * open. Move then steps the four lines, at once or over time, and afterMove adds a tile and checks
 * for a loss. The state field ties these parts together.
 */
#include "games/puzzles/twofold/game_manager_2048.h"

#include <fmt/format.h>

#include "core/scene_names.h"
#include "core/stored_keys.h"
#include "games/puzzles/twofold/score_tracker_2048.h"
#include "platform/animation/tween.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"

namespace qh::twofold {
namespace {

// Null means that no move may be made now. Move doesn't check the state itself, so input has to
// come through here.
GameManager2048C* board(const Scene& scene) {
    auto* manager = scene.findComponent<GameManager2048C>();
    if (!manager || manager->state != GameState2048C::Playing) return nullptr;
    if (manager->helpOverlay && manager->helpOverlay->active()) return nullptr;
    return manager;
}

// Move reports no result, so the sound plays even if no tile could shift. With a delay it starts
// along with the slide, not after it.
void moveAndSound(GameManager2048C& manager, MoveDirection direction) {
    manager.Move(direction);
    if (auto* sounds = manager.sounds()) manager.PlaySound(sounds->mergeTile);
}

}  // namespace

void GameManager2048C::onStart() {
    if (prefs().getInt(key::kLandscape) == 1) {
        landscapeChange = after(kLandscapeDelay, [this] {
            if (GameBoardObj)
                animate(*GameBoardObj)
                    .scaleTo(Vec2{kLandscapeBoardScale}, {.seconds = 0.25f, .easing = Ease::OutQuad});
        });
    }
    soundManager = scene().findComponent<SoundManager2048C>();
    if (!soundManager) {
        log::error("ERROR: sound manager not found!");
    } else if (prefs().getInt(key::kMuted) == 0) {
        btSoundOn->setActive(true);
        btSoundOff->setActive(false);
        // fxEnable starts out false, so this flip switches the effects on. The muted branch leaves
        // it false.
        soundManager->fxEnable = !soundManager->fxEnable;
    } else if (prefs().getInt(key::kMuted) == 1) {
        btSoundOn->setActive(false);
        btSoundOff->setActive(true);
    }

    // Tiles are filed by their own row and column, so the order of the children doesn't matter.
    // All sixteen places must be filled before the first addTile, because show dereferences each
    // of them.
    for (Node* node : node().find("Cells")->children()) {
        if (auto* tile = node->get<Tile2048C>()) {
            tile->setNumber(0);
            AllTiles[static_cast<std::size_t>(tile->indRow)][static_cast<std::size_t>(tile->indCol)] = tile;
        }
    }
    addTile();
    addTile();
}

void GameManager2048C::onUpdate() {
    if (input().backPressed()) scenes().load(scene_name::kHome);
}

// Only tiles whose number differs go through setNumber, which resets position and scale. The
// others keep any animation that is still running.
void GameManager2048C::show() {
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            Tile2048C& tile = *AllTiles[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            const Cell& cell = board.at({row, column});
            if (tile.number() != cell.number) tile.setNumber(cell.number);
            tile.mergedThisTurn = cell.mergedThisTurn;
        }
    }
}

void GameManager2048C::addTile() {
    if (const auto place = board.addTile(chance())) {
        // show comes first because setNumber puts the scale back to 1, which would undo the small
        // starting size of the animation.
        show();
        AllTiles[static_cast<std::size_t>(place->row)][static_cast<std::size_t>(place->column)]
            ->PlayAppearAnimation();
    }
}

void GameManager2048C::applyStep(const Step& step) {
    show();
    // After show the destination already holds the tile, so it is drawn from the source's place
    // and glides home. The source cell is already empty by then.
    if (delay > 0) tileAt(step.to).SlideFrom(tileAt(step.from), delay);
    if (!step.mergedAt) return;
    AllTiles[static_cast<std::size_t>(step.mergedAt->row)][static_cast<std::size_t>(step.mergedAt->column)]
        ->PlayMergeAnimation();
    // Only merges score, by the value they make: two 8s add 16.
    if (auto* score = ScoreTracker2048C::instance.get()) score->setScore(score->score() + step.merged);
    if (step.merged == kWinningNumber)
        win();
    else if (state == GameState2048C::GameOver)
        // The rest of a winning move still scores, and the panel shows what the move ends with.
        gameOverScoreText->text = fmt::format("Score {}", ScoreTracker2048C::instance->score());
}

void GameManager2048C::Move(MoveDirection direction) {
    // Without this, a tile merged in the previous move would still be marked and would refuse to
    // merge now.
    board.clearMerged();
    if (delay > 0) {
        // The task finishes the move later, so the caller gets control back before the line is
        // settled and before the new tile appears.
        start(animatedMove(direction));
        return;
    }
    bool moved = false;
    for (int line = 0; line < kSide; ++line) {
        // Each line is stepped until nothing happens. Lines share no cells within one move, so
        // settling them one after another gives the same board as stepping them side by side.
        for (Step step = board.step(direction, line); step.happened; step = board.step(direction, line)) {
            moved = true;
            applyStep(step);
        }
    }
    // A move that shifts nothing adds no tile and can't end the game.
    if (moved) afterMove();
}

Task GameManager2048C::animatedMove(MoveDirection direction) {
    // This state makes the input gate return null, so keys and swipes are dropped until the task
    // ends.
    state = GameState2048C::WaitingForMoveToEnd;
    bool moveMade = false;
    std::array<bool, kSide> lineMoveComplete{};
    // The four lines step side by side, one step each per wait.
    while (!std::ranges::all_of(lineMoveComplete, [](bool complete) { return complete; })) {
        for (int line = 0; line < kSide; ++line) {
            if (lineMoveComplete[static_cast<std::size_t>(line)]) continue;
            const Step step = board.step(direction, line);
            if (!step.happened) {
                lineMoveComplete[static_cast<std::size_t>(line)] = true;
                continue;
            }
            moveMade = true;
            applyStep(step);
        }
        // The pass that finds every line settled doesn't wait. A lone tile crossing the whole row
        // takes three steps and three waits, 0.12 seconds at a delay of 0.04, and the fourth pass
        // ends the loop.
        if (!std::ranges::all_of(lineMoveComplete, [](bool complete) { return complete; }))
            co_await seconds(delay);
    }
    if (moveMade) afterMove();
    // A win or a loss has set GameOver by now, and that must stand.
    if (state == GameState2048C::WaitingForMoveToEnd) state = GameState2048C::Playing;
    // The controller's waiting tasks stop with the move. A new game that the player asked for still comes.
    landscapeChange.cancel();
}

// The new tile comes first because it may fill the last gap, and only then can the board be stuck.
void GameManager2048C::afterMove() {
    addTile();
    if (!board.canMove()) lose();
}

// The panel is shared with lose, so the two headings are swapped here. This can run in the middle
// of a move, whose remaining steps are still applied.
void GameManager2048C::win() {
    gameOverText->setActive(false);
    youWinText->setActive(true);
    gameOverScoreText->text = fmt::format("Score {}", ScoreTracker2048C::instance->score());
    gameOverPanel->setActive(true);
    state = GameState2048C::GameOver;
    if (soundManager) PlaySound(soundManager->gameWin);
}

void GameManager2048C::lose() {
    gameOverScoreText->text = fmt::format("Score {}", ScoreTracker2048C::instance->score());
    gameOverPanel->setActive(true);
    state = GameState2048C::GameOver;
    if (soundManager) PlaySound(soundManager->gameOver);
}

// Does nothing if the clip is empty, the effects are off or the source is gone, so callers needn't
// check those.
void GameManager2048C::PlaySound(const AudioClip& clip) {
    if (clip && soundManager && soundManager->fxEnable && soundManager->source)
        soundManager->source->playOneShot(clip);
}

// Both sound buttons call this, and it relies on exactly one of them showing. A press while
// btSoundOn shows stores 1 and swaps to btSoundOff; the next press stores 0 and swaps back.
void GameManager2048C::CheckSoundFxHandler() {
    if (!soundManager) return;
    soundManager->fxEnable = !soundManager->fxEnable;
    if (btSoundOff->active()) {
        btSoundOff->setActive(false);
    } else {
        btSoundOff->setActive(true);
        prefs().setInt(key::kMuted, 1);
    }
    if (btSoundOn->active()) {
        btSoundOn->setActive(false);
    } else {
        btSoundOn->setActive(true);
        prefs().setInt(key::kMuted, 0);
    }
}

void GameManager2048C::NewGameButtonHandler() {
    if (soundManager) PlaySound(soundManager->clickButton);
    start(loadNewGame());
}

Task GameManager2048C::loadNewGame() {
    // The click sound gets half a second before the scene, and with it the board and the score, is
    // built anew.
    co_await seconds(0.5f);
    scenes().load(scene_name::k2048);
}

void InputManager2048C::onUpdate() {
    GameManager2048C* manager = board(scene());
    if (!manager) return;
    // If several arrows go down in the same frame, the first in this order wins and the rest are
    // dropped.
    for (const auto& [key, direction] : {std::pair{Key::Right, MoveDirection::Right},
                                         {Key::Left, MoveDirection::Left},
                                         {Key::Up, MoveDirection::Up},
                                         {Key::Down, MoveDirection::Down}}) {
        if (input().keyPressed(key)) {
            moveAndSound(*manager, direction);
            return;
        }
    }
}

std::optional<MoveDirection> TouchInputManager2048C::swipeOf(Vec2 travel, double seconds) const {
    // Both limits are exclusive: exactly 50 pixels or exactly 1.5 seconds is no swipe.
    if (seconds >= maxSwipeTime || glm::length(travel) <= minSwipeDist) return std::nullopt;
    // The longer axis decides, and a tie counts as vertical. A travel of (60, -80) is 100 long and
    // mostly vertical, with y negative, so it means Up.
    if (std::abs(travel.x) > std::abs(travel.y))
        return travel.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return travel.y < 0 ? MoveDirection::Up : MoveDirection::Down;
}

void TouchInputManager2048C::onUpdate() {
    if (input().pointerPressed()) {
        isSwipe = true;
        fingerStartTime = appClock().realTime();
        fingerStartPos = input().pointer();
    }
    // The exchange uses up the press, so one press gives at most one swipe and a release without a
    // recorded press is ignored.
    if (!input().pointerReleased() || !std::exchange(isSwipe, false)) return;
    // The gate is asked at release, so a swipe begun during a move still counts if that move has
    // ended by then.
    GameManager2048C* manager = board(scene());
    if (!manager) return;
    if (const auto direction =
            swipeOf(input().pointer() - fingerStartPos, appClock().realTime() - fingerStartTime))
        moveAndSound(*manager, *direction);
}

}  // namespace qh::twofold
