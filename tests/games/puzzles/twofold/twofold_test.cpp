/*
 * Plays the 2048 scene with keys, swipes and clicks, and checks the board, score, sound and
 * layout. The fixture opens the scene and finds its manager, whose board the tests read and, in
 * one case, overwrite to set up a win. Moves are animated, so waits follow the input before
 * results are read. A new game brings a new manager, so the handle has to be fetched again to
 * follow it.
 */
#include <gtest/gtest.h>

#include "core/scene_names.h"
#include "driver/driver.h"
#include "games/puzzles/twofold/game_manager_2048.h"
#include "games/puzzles/twofold/score_tracker_2048.h"
#include "platform/storage/preferences.h"

namespace qh::twofold {
namespace {

class TwofoldTest : public testing::Test {
protected:
    void open() {
        prefs().setInt("Classic2048firstlaunch", 1);
        driver.open(scene_name::k2048);
        driver.wait(0.3);
        manager = scenes().active().findComponent<GameManager2048C>();
        ASSERT_TRUE(manager);
    }

    int tiles() const {
        int count = 0;
        for (int row = 0; row < kSide; ++row)
            for (int column = 0; column < kSide; ++column)
                count += manager->board.at({row, column}).number != 0;
        return count;
    }

    Driver driver;
    Handle<GameManager2048C> manager;
};

TEST_F(TwofoldTest, KeysPlayAGameToItsEndAndTheBestScoreLasts) {
    open();
    EXPECT_EQ(tiles(), 2);
    int moves = 0;
    const Key keys[] = {Key::Left, Key::Down, Key::Right, Key::Up};
    // The cap ends the loop even if the game never does, and the assertion after it then fails
    // instead of the test hanging.
    while (manager->state != GameState2048C::GameOver && moves < 5000) {
        driver.key(keys[moves++ % 4]);
        driver.wait(0.2);
    }
    ASSERT_EQ(manager->state, GameState2048C::GameOver);
    const int score = ScoreTracker2048C::instance->score();
    EXPECT_GT(score, 0);
    EXPECT_TRUE(driver.shows(fmt::format("Score {}", score)));
    EXPECT_EQ(prefs().getInt("HighScore"), score);
    EXPECT_EQ(driver.item("Best/Text").text, std::to_string(score));

    driver.wait(0.5);
    // Once the animations are over, each tile must be back at full size and in the middle of its
    // cell.
    for (Node* cell : scenes().active().find("GameBoardObj/Cells")->children())
        EXPECT_EQ(cell->find("NumberedCell")->scale, Vec2{1}) << cell->name;
    for (Node* cell : scenes().active().find("GameBoardObj/Cells")->children())
        EXPECT_EQ(cell->find("NumberedCell")->position, Vec2{0}) << cell->name;

    // Keeps a copy of the finished board, since a key pressed after the end must not change it.
    const Board ended = manager->board;
    driver.key(Key::Up);
    driver.wait(0.2);
    EXPECT_EQ(manager->board, ended);

    driver.click("PlayAgain");
    driver.wait(0.7);
    manager = scenes().active().findComponent<GameManager2048C>();
    EXPECT_EQ(manager->state, GameState2048C::Playing);
    EXPECT_EQ(tiles(), 2);
    EXPECT_EQ(driver.item("Score/Text").text, "0");
    // The score starts again at 0, while the best score carries over into the new game.
    EXPECT_EQ(driver.item("Best/Text").text, std::to_string(score));
}

TEST_F(TwofoldTest, TheWinPanelShowsTheScoreTheWinningMoveEndsWith) {
    open();
    // Clears the opening tiles, which would otherwise make the score unpredictable.
    for (int row = 0; row < kSide; ++row)
        for (int column = 0; column < kSide; ++column) manager->board.at({row, column}).number = 0;
    // Each row holds one pair. The second row makes the 2048, but the two rows below it still add
    // 8 and 16, so the panel has to wait for the full total of 2076.
    const int rows[kSide][2] = {{2, 2}, {1024, 1024}, {4, 4}, {8, 8}};
    for (int row = 0; row < kSide; ++row)
        for (int column = 0; column < 2; ++column)
            manager->board.at({row, column}).number = rows[row][column];
    driver.key(Key::Left);
    driver.wait(1);
    ASSERT_EQ(manager->state, GameState2048C::GameOver);
    EXPECT_EQ(ScoreTracker2048C::instance->score(), 2048 + 4 + 8 + 16);
    EXPECT_TRUE(driver.find("youWinText"));
    EXPECT_EQ(driver.item("gameOverScoreText").text, "Score 2076");
    EXPECT_EQ(driver.item("Score/Text").text, "2076");
}

TEST_F(TwofoldTest, AMoveDoesNotCancelANewGameThatWasAskedFor) {
    open();
    driver.click("NewGame");
    // The keys arrive after the new game was asked for, so the moves they start could get in the
    // way of it.
    for (const Key key : {Key::Left, Key::Right, Key::Up, Key::Down}) {
        driver.key(key);
        driver.wait(0.1);
    }
    driver.wait(0.2);
    const auto* fresh = scenes().active().findComponent<GameManager2048C>();
    EXPECT_NE(fresh, manager.get());
    EXPECT_EQ(ScoreTracker2048C::instance->score(), 0);
}

TEST_F(TwofoldTest, SwipesMoveOnlyWhenLongAndQuickEnough) {
    open();
    // Clears the effects recorded so far, so that each swipe returns only its own sounds.
    driver.takeEffects();
    const Vec2 middle = driver.item("GameBoardObj").rect.center();
    const auto swipe = [&](Vec2 travel, double hold) {
        driver.press(middle);
        // The wait falls between press and release, so hold sets how long the swipe takes.
        driver.wait(hold);
        driver.move(middle + travel);
        driver.release();
        driver.wait(0.3);
        return driver.takeEffects().sounds;
    };
    // The first swipe is quick but only 50 units long; the second covers 200 units but takes 1.6
    // seconds.
    EXPECT_TRUE(swipe({50, 0}, 0).empty());
    EXPECT_TRUE(swipe({0, 200}, 1.6).empty());
    // A move that changes nothing still sounds.
    for (const Vec2 travel : {Vec2{120, 0}, Vec2{-120, 0}, Vec2{0, 120}, Vec2{0, -120}, Vec2{80, 80}})
        EXPECT_EQ(swipe(travel, 0.1), std::vector<std::string>{"Sounds/slide"});
}

TEST_F(TwofoldTest, TheSoundSwitchFollowsAndSetsTheAppWideMute) {
    // A stored 1 means muted, so the manager must start with its effects off.
    prefs().setInt("ZedaziziroroRerar", 1);
    open();
    EXPECT_FALSE(manager->sounds()->fxEnable);
    driver.key(Key::Left);
    driver.wait(0.2);
    EXPECT_TRUE(driver.takeEffects().sounds.empty());
    // This button is shown while the sound is off; pressing it turns the sound on, stores 0 and
    // brings up the other button.
    driver.click("btSoundOff");
    EXPECT_EQ(prefs().getInt("ZedaziziroroRerar"), 0);
    EXPECT_TRUE(driver.find("btSoundOn"));
    driver.key(Key::Right);
    driver.wait(0.2);
    EXPECT_FALSE(driver.takeEffects().sounds.empty());
    driver.key(Key::Escape);
    driver.frames(2);
    EXPECT_EQ(scenes().activeName(), scene_name::kHome);
}

TEST_F(TwofoldTest, TheLandscapeLayoutShrinksTheBoardAfterTheOpeningUnlessAMoveEndsFirst) {
    const struct {
        int landscape;
        bool moveFirst;
        // The final width and height as a part of the size at opening.
        float share;
    } cases[] = {{0, false, 1}, {1, false, 0.85f}, {1, true, 1}};
    for (const auto& [landscape, moveFirst, share] : cases) {
        SCOPED_TRACE(testing::Message() << "landscape " << landscape << ", move first " << moveFirst);
        // Written before the scene opens, so that the new scene starts with the wanted layout.
        prefs().setInt("isQHLandscape", landscape);
        driver.resize({960, 540});
        open();
        const Rect opened = driver.item("GameBoardObj").rect;
        // A move that ends stops the change that is still waiting.
        if (moveFirst) driver.key(Key::Left);
        driver.wait(2.0);
        // After 2 seconds the board must still have its opening size; the change may only show in
        // the 0.8 seconds that follow.
        EXPECT_EQ(driver.item("GameBoardObj").rect, opened);
        driver.wait(0.8);
        const Rect later = driver.item("GameBoardObj").rect;
        EXPECT_NEAR(later.size().x, opened.size().x * share, 1);
        EXPECT_NEAR(later.size().y, opened.size().y * share, 1);
        // The board shrinks about its middle, so its centre stays where it was.
        EXPECT_NEAR(later.center().x, opened.center().x, 1);
        EXPECT_NEAR(later.center().y, opened.center().y, 1);
    }
}

}  // namespace
}  // namespace qh::twofold
