/*
 * Plays the board through drags, taps and clock time, and checks the ways a level ends: every link
 * drawn, a link drawn twice, or time running out. play opens a new game screen for a level, while
 * GameData and the preferences outlast the screens and hold the results. nLink counts the links
 * still to draw, from the level's full number down to 0 at a win. Waits matter to the outcome,
 * because the seconds left become the score and decide the stars.
 */
#include <gmock/gmock.h>

#include "connect_fixture.h"
#include "games/connect/board.h"
#include "games/connect/datas.h"
#include "platform/graphics/image.h"

namespace qh::connect {
namespace {

// A reference to the one shared object, so each call sees the state as the last input left it.
const GameData& data() {
    return GameData::getInstance();
}

TEST_F(ConnectTest, EveryLevelIsWonByDraggingAlongItsAnswer) {
    for (int level = 0; level < totalLevel; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        play(level);
        ASSERT_EQ(data().nLink, std::ssize(main().levelData->links));
        drawAnswer();
        ASSERT_TRUE(data().isWin);
        EXPECT_FALSE(data().isfail);
        EXPECT_EQ(data().nLink, 0);
    }
    // Winning level index 0 stores 1, the next level to open. The last level has none after it, so
    // the value stops at its own index.
    EXPECT_EQ(prefs().getInt(keys::kLevelPassed), totalLevel - 1);
    EXPECT_GT(prefs().getInt(keys::levelScore(totalLevel - 1)), 0);
}

TEST_F(ConnectTest, TheBoardIsBuiltCentredAndTheSameOnRetry) {
    MainScript& game = play(4);
    // Keeps the children in their order, with the scale of those that have an "mc" part, so
    // comparing two snapshots also notices a changed order or a stretched link.
    const auto snapshot = [&] {
        std::vector<std::tuple<std::string, Vec2, Vec2>> parts;
        for (const Node* node : game.container->children()) {
            const Node* line = node->find("mc");
            parts.emplace_back(node->name, node->scenePosition(), line ? line->scale : Vec2{0});
        }
        return parts;
    };
    const auto before = snapshot();
    // Links come first and are named by their lower node.
    EXPECT_EQ(std::get<0>(before.front()).rfind("linkLine_", 0), 0u);
    EXPECT_EQ(game.container->find("linkLine_3_1"), nullptr);
    const Vec2 middle{(game.minx + game.maxx) / 2, (game.miny + game.maxy) / 2};
    // The middle of the board's bounds, taken from container to scene coordinates, must fall on
    // the middle of the chessboard.
    EXPECT_NEAR(glm::length(game.container->toScene() * middle - game.chessboard->scenePosition()), 0, 1e-4f);

    driver.click("btnRetryB");
    EXPECT_EQ(snapshot(), before);
}

TEST_F(ConnectTest, TapsDrawTooAndALinkDrawnTwiceFailsWhileTheClockRuns) {
    MainScript& game = play(0);  // a triangle of nodes 1, 2 and 3
    driver.tap(pixelOf(1));
    // A second tap on the node where the stroke stands uses no link, so all three remain.
    driver.tap(pixelOf(1));
    EXPECT_EQ(data().nLink, 3);
    // Empties the recorded effects, so that the check below hears only the sound of the next link.
    driver.takeEffects();
    driver.tap(pixelOf(2));
    EXPECT_EQ(data().nLink, 2);
    EXPECT_THAT(driver.takeEffects().sounds, testing::ElementsAre("Sounds/success"));
    // State 2 marks the node where the stroke stands, 1 a node it has left, and 0 one it has not
    // reached.
    EXPECT_EQ(game.container->find("node_2")->get<VortelNode>()->state, 2);
    EXPECT_EQ(game.container->find("node_1")->get<VortelNode>()->state, 1);

    // Going from 2 back to 1 would draw the link 1-2 a second time, which fails the level.
    driver.tap(pixelOf(1));
    EXPECT_TRUE(data().isfail);
    EXPECT_EQ(game.container->find("linkLine_1_2")->get<VortelLink>()->state, 2);
    // The state changes at once, but the colour is given 0.4 seconds to follow.
    driver.wait(0.4);
    EXPECT_EQ(game.container->find("linkLine_1_2/mc")->get<Image>()->color, linkColour(2));

    // After the failure even the remaining links cannot win; the retry has to clear the board
    // first.
    drag({2, 3, 1});
    EXPECT_FALSE(data().isWin);
    const std::string time = game.timeTxt->text;
    driver.wait(2);
    EXPECT_NE(game.timeTxt->text, time);
    EXPECT_TRUE(driver.shows("Press Retry"));

    driver.click("btnRetryB");
    drag({1, 2, 3, 1});
    EXPECT_TRUE(data().isWin);
}

TEST_F(ConnectTest, ANodeWithNoLinkToTheEndChangesNothing) {
    MainScript& game = play(1);  // a square 1-2-3-4
    // Nodes 2 and 4 are opposite corners with no link between them. Tapping 4, even twice, only
    // sets FailLink: the stroke still stands on 2, and three of the four links remain.
    drag({1, 2});
    driver.tap(pixelOf(4));
    driver.tap(pixelOf(4));
    EXPECT_TRUE(data().FailLink);
    EXPECT_EQ(game.stroke()->currentNode(), 2);
    EXPECT_EQ(game.container->find("node_4")->get<VortelNode>()->state, 0);
    EXPECT_EQ(data().nLink, 3);
}

TEST_F(ConnectTest, StarsFallWithTimeAndOnlyABetterTimeIsKept) {
    play(0);  // three links, so up to six seconds give three stars
    driver.wait(10.5);
    drawAnswer();
    EXPECT_EQ(prefs().getInt(keys::levelStar(0)), 2);
    const int score = prefs().getInt(keys::levelScore(0));
    // Ten whole seconds of the 120 are gone, and the 110 left are the score.
    EXPECT_EQ(score, 110);
    EXPECT_EQ(data().bestScore, 110);
    EXPECT_EQ(prefs().getInt(keys::kLevelPassed), 1);

    play(0);
    // This win leaves only about 80 seconds, less than the stored 110, so neither score nor stars
    // may change.
    driver.wait(40.5);
    drawAnswer();
    EXPECT_EQ(prefs().getInt(keys::levelScore(0)), score);
    EXPECT_EQ(prefs().getInt(keys::levelStar(0)), 2);

    play(0);
    drawAnswer();
    EXPECT_EQ(prefs().getInt(keys::levelStar(0)), 3);
}

TEST_F(ConnectTest, TheWinPanelGoesOnToTheNextLevelAndTheLastLeadsToTheFirst) {
    prefs().setInt(keys::kLevelPassed, 7);
    // The fixture has already run init, so it runs again to take in the level just stored.
    GameManager2::getInstance().init();
    play(totalLevel - 1);
    drawAnswer();
    ASSERT_TRUE(data().isWin);
    driver.wait(1.1);
    ASSERT_TRUE(driver.find("PanelWin/Card/star3/star1"));
    EXPECT_FALSE(driver.find("PanelWin/Card/star2/star1"));
    EXPECT_TRUE(driver.shows("seconds left"));
    // Winning a level far beyond the furthest open one does not move the stored progress.
    EXPECT_EQ(prefs().getInt(keys::kLevelPassed), 7);
    driver.click("btnConti");
    driver.wait(1.1);
    // From the last index, 259, the next level wraps round to 0.
    EXPECT_EQ(data().cLevel, 0);
    EXPECT_EQ(main().lb_level->text, "Level 1");

    drawAnswer();
    driver.wait(1.1);
    driver.click("btnRetry");
    driver.wait(1.1);
    EXPECT_EQ(main().lb_level->text, "Level 1");
    EXPECT_FALSE(data().isWin);
}

TEST_F(ConnectTest, OnceTimeIsUpNothingIsDrawnUntilTheRetry) {
    MainScript& game = play(2);
    // The clock reaches 0 here, but the popup follows a moment later, hence the two separate
    // checks.
    driver.wait(120.5);
    EXPECT_EQ(game.timeTxt->text, "0");
    EXPECT_FALSE(driver.find("GameOverPopUp/Card"));
    driver.wait(1);
    ASSERT_TRUE(driver.find("GameOverPopUp/Card"));
    EXPECT_TRUE(std::ranges::count(driver.takeEffects().sounds, "Sounds/lose"));

    // The popup covers the board, so draw under it as a finger that slipped would.
    game.GameOverPopUp->hide();
    drawAnswer();
    EXPECT_FALSE(data().isWin);
    // Not one link was taken, so the drag was ignored and did not merely fall short of a win.
    EXPECT_EQ(data().nLink, std::ssize(game.levelData->links));

    game.GameOverPopUp->show();
    driver.wait(0.5);
    driver.click("btnRetryGameOver");
    // The retry restores the full time, and the next check shows that the clock is running again.
    EXPECT_EQ(game.timeTxt->text, "120");
    driver.wait(1);
    EXPECT_EQ(game.timeTxt->text, "119");
    drawAnswer();
    EXPECT_TRUE(data().isWin);
}

TEST_F(ConnectTest, ARetryAfterTimeRanOutClosesTheOfferOfAHint) {
    // Opened in good time, and opened in the last second, still sliding in when the retry comes.
    for (const float openedBeforeTheEnd : {30.0f, 0.3f}) {
        MainScript& game = play(2);
        // Both rounds add up to 121.2 seconds, by which time the popup is up; only the moment the
        // hint panel opens differs.
        driver.wait(121 - openedBeforeTheEnd);
        driver.click("btnTip");
        driver.wait(openedBeforeTheEnd + 0.2f);
        ASSERT_TRUE(driver.find("GameOverPopUp/Card")) << openedBeforeTheEnd;
        driver.click("btnRetryGameOver");
        // Long enough for a panel still on its way in to arrive, so one that was not really closed
        // would show up here.
        driver.wait(2.2);
        EXPECT_FALSE(driver.find("PanelTip/Card")) << openedBeforeTheEnd;
        EXPECT_FALSE(data().isLock) << openedBeforeTheEnd;
        EXPECT_TRUE(game.btnRetryB->interactable) << openedBeforeTheEnd;
        drawAnswer();
        EXPECT_TRUE(data().isWin) << openedBeforeTheEnd;
    }
}

TEST_F(ConnectTest, TheBackButtonLeadsToTheLevelsAndTheBackKeyHome) {
    play(0);
    driver.wait(1);
    driver.click("Back");
    driver.wait(1.1);
    EXPECT_EQ(scenes().activeName(), names::kLevelMenu);

    play(0);
    // The key is pressed straight after opening, with no wait for the screen to settle.
    driver.key(Key::Escape);
    EXPECT_EQ(scenes().activeName(), "CS_StartMenu");
}

TEST_F(ConnectTest, TheHelpShowsOnTheFirstVisitOnlyAndHoldsTheClock) {
    // The fixture marks the first launch as done, so this test has to undo that to see the help.
    prefs().setInt(keys::kFirstLaunch, 0);
    play(0);
    driver.frames(2);
    ASSERT_TRUE(driver.find("Dotstutorial/Card"));
    // Reading how to play costs no time, and so no stars.
    driver.wait(5);
    EXPECT_EQ(main().timeCount, MainScript::kStartSeconds);
    driver.click("Got it");
    EXPECT_EQ(prefs().getInt(keys::kFirstLaunch), 1);
    // Slightly more than two seconds, so that exactly two have been counted off since the help
    // closed.
    driver.wait(2.05);
    EXPECT_EQ(main().timeCount, MainScript::kStartSeconds - 2);
    play(0);
    driver.frames(2);
    EXPECT_FALSE(driver.find("Dotstutorial/Card"));
    // The stored visit stops only the automatic help; the button still opens it.
    driver.click("btnHelp");
    EXPECT_TRUE(driver.find("Dotstutorial/Card"));
}

TEST_F(ConnectTest, ABadLevelLineIsLoggedAndLeadsBackToTheMenu) {
    driver.engine().scenes.define("BrokenGame", [](Scene& scene) {
        buildGame(scene);
        // The name is replaced after the scene is built but before its first frame, so the levels
        // must not be read until the scene runs.
        scene.find("Services")->get<Datas>()->file = "datas/none";
    });
    driver.open("BrokenGame");
    // Two frames are enough, as the way back to the menu waits for no press.
    driver.frames(2);
    EXPECT_EQ(scenes().activeName(), names::kLevelMenu);
    const auto effects = driver.takeEffects();
    EXPECT_TRUE(
        std::ranges::any_of(effects.log, [](const auto& line) { return line.level == log::Level::Error; }));
}

}  // namespace
}  // namespace qh::connect
