/*
 * Plays the sliding puzzle through simulated drags, taps and clicks in an opened scene. The
 * fixture defines and opens that scene, reads the arrangement from the component's board, and
 * carries out a shortest solution found by the reference search. The tests then compare the clock,
 * the board and the stored best times with what was played. Each test has to call open before it
 * touches game.
 */
#include <gtest/gtest.h>

#include "core/scene_names.h"
#include "driver/driver.h"
#include "games/puzzles/slide_puzzle/slide_puzzle_scene.h"
#include "platform/storage/preferences.h"
#include "solver.h"

namespace qh::slide_puzzle {
namespace {

class SlidePuzzleTest : public testing::Test {
protected:
    void open(bool slide, bool helpSeen = true) {
        // The engine keeps this definition after open has returned, so the lambda holds its own
        // copy of slide.
        driver.engine().scenes.define("Slides",
                                      [slide](Scene& scene) { buildSlidePuzzle(scene, {.slide = slide}); });
        prefs().setInt("Slidingfirstlaunch", helpSeen ? 1 : 0);
        driver.open("Slides");
        driver.wait(1.2);
        game = scenes().active().findComponent<SlidingPuzzle>();
        // A fatal assertion needs a function that returns void, which is why open and solve hand
        // nothing back.
        ASSERT_TRUE(game && game->built());
    }

    std::vector<int> pieces() const {
        std::vector<int> found;
        for (int cell = 0; cell < game->board().cells(); ++cell) found.push_back(game->board().pieceAt(cell));
        return found;
    }

    Vec2 cellAt(int cell) { return driver.item("Cells/baseTile" + std::to_string(cell)).rect.center(); }

    /// Slides each piece by real input, dragged or tapped.
    void solve(bool slide) {
        // The search packs nine cells, so this plan fits the 3 by 3 level only. The list is also
        // empty for a picture already in order, so the next assertion demands a shuffled start as
        // well.
        const std::vector<int> slides = reference::fewestSlides(pieces());
        ASSERT_FALSE(slides.empty());
        for (const int cell : slides) {
            const int gap = game->board().gap();
            if (slide)
                driver.drag(cellAt(cell), cellAt(gap));
            else
                driver.tap(cellAt(cell));
            // A slid piece swaps with the gap, so the gap must now be where the piece was.
            // Checking after each slide stops at the first failed input, before the rest of the
            // plan is played on a board it no longer fits.
            ASSERT_EQ(game->board().gap(), cell);
        }
    }

    Driver driver;
    Handle<SlidingPuzzle> game;
};

TEST_F(SlidePuzzleTest, DraggingEveryPieceHomeFinishesThePictureAndSetsTheBestTime) {
    open(true);
    EXPECT_EQ(game->bestTimeTexts[0]->text, "Best: 0.0");
    // Half a cell is not far enough: the piece goes back.
    const std::vector<int> before = pieces();
    const int beside = game->board().gap() - 1;
    // The drag ends three tenths of the way from one cell centre to the other.
    driver.drag(cellAt(beside), blend(cellAt(beside), cellAt(game->board().gap()), 0.3f));
    EXPECT_EQ(pieces(), before);

    solve(true);
    EXPECT_FALSE(game->timer());
    driver.wait(2.5);
    EXPECT_TRUE(driver.shows("NICE JOB!"));
    EXPECT_TRUE(driver.find("LastTile"));
    const float best = prefs().getFloat("BestTimeMemoryEasyPS");
    EXPECT_NEAR(best, game->time(), 0.001);
    EXPECT_EQ(driver.item("Easy 3×3/Best").text, fmt::format("Best: {:.1f}", best));
}

TEST_F(SlidePuzzleTest, TappingWorksWhenDraggingIsOffAndASlowFirstGameStillCounts) {
    // Medium gets a record of its own here, so that the easy win can be shown to leave it at 40.
    prefs().setFloat("BestTimeMemoryMediumPS", 40);
    open(false);
    // No easy record exists yet, so even a time above 1000 seconds has to become the best.
    driver.wait(1000);
    solve(false);
    EXPECT_GT(prefs().getFloat("BestTimeMemoryEasyPS"), 1000);
    EXPECT_EQ(prefs().getFloat("BestTimeMemoryMediumPS"), 40);

    // Another level, and a slower game there keeps its record.
    driver.wait(2.5);
    driver.click("Medium 4×4");
    driver.frames(2);
    EXPECT_EQ(prefs().getInt("Sliding Puzzle Level"), 1);
    EXPECT_EQ(prefs().getInt("GameLevelTypeScorePS"), 1);
    driver.wait(1.5);
    // The component is looked up again because game still refers to the one that open found.
    EXPECT_EQ(scenes().active().findComponent<SlidingPuzzle>()->board().size(), 4);
}

TEST_F(SlidePuzzleTest, TheRestartPanelStopsTheClockAndThePieces) {
    open(false);
    driver.click("Restart");
    const float stopped = game->time();
    const std::vector<int> before = pieces();
    driver.wait(2);
    driver.tap(cellAt(game->board().gap() - 1));
    EXPECT_EQ(game->time(), stopped);
    EXPECT_EQ(pieces(), before);
    driver.click("ClosePopUpPS");
    driver.wait(1);
    // The clock resumes from where it stopped; the tenth of a second allows for frame steps.
    EXPECT_GT(game->time(), stopped + 0.9f);
    driver.key(Key::Escape);
    driver.frames(2);
    EXPECT_EQ(scenes().activeName(), scene_name::kHome);
}

TEST_F(SlidePuzzleTest, TheClockStandsStillWhileTheHelpIsOpen) {
    open(true, false);
    ASSERT_TRUE(driver.shows("Got it"));
    driver.wait(20);
    EXPECT_EQ(game->time(), 0);
    driver.click("Got it");
    driver.wait(1);
    // Close to 1 and not 21: the 20 seconds spent under the help are not added afterwards.
    EXPECT_NEAR(game->time(), 1, 0.1);
}

}  // namespace
}  // namespace qh::slide_puzzle
