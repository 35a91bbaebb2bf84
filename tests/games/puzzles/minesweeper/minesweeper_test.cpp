/*
 * Plays the minesweeper scene on a board with known mines, so that each tap has a known result.
 * The tests cover winning, losing, flags, the help, and the clock, which has to stand still while
 * the game is paused or the help is open. Squares are tapped and read by their names, which carry
 * their coordinates.
 */
#include <gtest/gtest.h>

#include "core/scene_names.h"
#include "driver/driver.h"
#include "games/puzzles/minesweeper/game_ui_ms.h"
#include "games/puzzles/minesweeper/minesweeper_scene.h"
#include "platform/storage/preferences.h"

namespace qh::minesweeper {
namespace {

class MinesweeperTest : public testing::Test {
protected:
    /// Two mines in the top corners of a 9 by 9 board.
    void open(bool helpSeen = true) {
        Minefield field(9, 9);
        field.placeMine(0, 8);
        field.placeMine(8, 8);
        // The builder keeps its own copy of the field, so every opening of this scene starts from
        // the same two mines.
        driver.engine().scenes.define("Mines", [field](Scene& scene) { buildMinesweeper(scene, {field}); });
        prefs().setInt("MSfirstlaunch", helpSeen ? 1 : 0);
        driver.open("Mines");
        driver.wait(0.2);
    }

    void tapTile(int x, int y) { driver.tap(driver.item(fmt::format("Tile{}_{}", x, y)).rect.center()); }

    /// What the square shows; nothing while it is closed or empty.
    static std::string shownAt(int x, int y) {
        return scenes().active().find(fmt::format("Tile{}_{}", x, y))->get<Tile>()->face->text;
    }

    /// Opens every safe square: the empty middle, then the two squares between the mines that it cannot
    /// reach.
    void clearField() {
        tapTile(4, 0);
        // A number shows that a square is open already. A blank one may be closed, or open with no
        // mine beside it; tapping the latter again opens nothing.
        for (int x = 1; x < 8; ++x)
            if (shownAt(x, 8).empty()) tapTile(x, 8);
    }

    Driver driver;
};

TEST_F(MinesweeperTest, ClearingTheFieldWinsAndKeepsTheBestTime) {
    open();
    EXPECT_EQ(driver.item("Mines/Text").text, "02");
    // 83 seconds are 01:23. The best is kept in milliseconds, and the short waits around it stay
    // within the same second.
    driver.wait(83);
    clearField();
    EXPECT_EQ(shownAt(1, 8), "1");
    EXPECT_EQ(shownAt(4, 4), "");
    driver.wait(1.2);
    EXPECT_TRUE(driver.shows("Field cleared!"));
    EXPECT_EQ(driver.item("TimeGameOver/Text").text, "01:23");
    EXPECT_EQ(scenes().active().find("Best/Text")->get<Text>()->text, "01:23");
    const int best = prefs().getInt("BestTime");
    EXPECT_GE(best, 83000);
    EXPECT_LT(best, 84000);

    open();
    // Slower than the first game, so the stored best must not move.
    driver.wait(100);
    clearField();
    driver.wait(1.2);
    EXPECT_EQ(prefs().getInt("BestTime"), best);
    EXPECT_EQ(driver.item("BestTimeGameOver/Text").text, "01:23");
}

TEST_F(MinesweeperTest, AMineShowsEveryMineAndEndsTheGame) {
    open();
    driver.takeEffects();
    tapTile(0, 8);
    EXPECT_EQ(shownAt(0, 8), "💣");
    EXPECT_EQ(shownAt(8, 8), "💣");
    // The mine that was not tapped goes off as well. The card follows later, so it must not be
    // there yet.
    EXPECT_TRUE(driver.find("Tile8_8/burst"));
    EXPECT_FALSE(driver.find("gameOverPanel/Card"));
    driver.wait(1.1);
    EXPECT_TRUE(driver.shows("Boom!"));
    EXPECT_EQ(driver.takeEffects().sounds.back(), "Sounds/game_over_music");
    tapTile(4, 0);
    EXPECT_EQ(shownAt(4, 0), "");
    driver.click("NewGame");
    driver.frames(2);
    EXPECT_EQ(scenes().activeName(), scene_name::kMinesweeper);
}

TEST_F(MinesweeperTest, FlagsGuardSquaresAndAPauseHoldsTheClockAndTheBoard) {
    open();
    driver.click("Flag");
    tapTile(0, 8);
    EXPECT_TRUE(driver.find("Tile0_8/flag"));
    // The button's label has changed with the mode. This click ends flagging, so the next tap
    // would dig if the flag did not hold it back.
    driver.click("Flagging");
    tapTile(0, 8);
    EXPECT_EQ(shownAt(0, 8), "");

    driver.wait(2);
    driver.click("Pause");
    driver.wait(10);
    auto* tile = scenes().active().find("Tile4_0")->get<Tile>();
    // Called on the tile itself and not through the screen, so the tile has to refuse the tap
    // while the game is paused.
    tile->tapped();
    EXPECT_FALSE(tile->square().isVisited);
    driver.click("Resume");
    driver.frames(2);
    // Two seconds of play and ten of pause leave two on the clock.
    EXPECT_EQ(driver.item("Time/Text").text, "00:02");
    driver.key(Key::Escape);
    driver.frames(2);
    EXPECT_EQ(scenes().activeName(), scene_name::kHome);
}

TEST_F(MinesweeperTest, TheClockStandsStillWhileTheHelpIsOpen) {
    // The help counts as not yet seen, so it opens with the scene, and its 30 seconds must not be
    // counted.
    open(false);
    ASSERT_TRUE(driver.shows("Tap to dig"));
    driver.wait(30);
    EXPECT_EQ(driver.item("Time/Text").text, "00:00");
    driver.click("Got it");
    driver.wait(2);
    EXPECT_EQ(driver.item("Time/Text").text, "00:02");
    driver.click("Help");
    driver.wait(20);
    driver.click("Got it");
    driver.frames(2);
    EXPECT_EQ(driver.item("Time/Text").text, "00:02");
}

TEST_F(MinesweeperTest, TheTitleScreenHelpsAndStartsAGame) {
    driver.open(kTitleScene);
    driver.click("How to play");
    EXPECT_TRUE(driver.shows("Tap to dig"));
    driver.click("Next");
    driver.wait(0.5);
    // Once the pages have slid, the title of the second one lies 8 units inside the left edge of
    // the view.
    EXPECT_EQ(driver.item("HelpPages/Pages/Content/Flag the mines/Title").rect.min.x,
              driver.item("HelpPages/Pages").rect.min.x + 8);
    driver.click("Got it");
    driver.click("New game");
    driver.frames(2);
    EXPECT_EQ(scenes().activeName(), scene_name::kMinesweeper);
}

TEST(MinesweeperClock, ShowsMinutesAndSeconds) {
    EXPECT_EQ(GameUIMS::clockText(83000), "01:23");
    // Part seconds are cut off, not rounded: 59999 milliseconds stay at 59 seconds.
    EXPECT_EQ(GameUIMS::clockText(59999), "00:59");
    EXPECT_EQ(GameUIMS::clockText(0), "00:00");
}

}  // namespace
}  // namespace qh::minesweeper
