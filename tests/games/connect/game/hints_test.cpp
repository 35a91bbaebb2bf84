/*
 * Follows a hint from its button to the stored refill wait, first on the game screen and then
 * through the rule functions alone. The hints left and the start of the wait live in the
 * preferences, the start as text in refill clock seconds. A test can therefore set up a wait of
 * any age by writing a start earlier or later than the clock's present reading.
 */
#include "games/connect/rules/hints.h"
#include "connect_fixture.h"
#include "platform/scene/clock.h"

namespace qh::connect {
namespace {

// Node names count from 1. The node must exist, as the result of the search is used at once.
std::string tipOn(MainScript& game, int node) {
    return game.container->find("node_" + std::to_string(node) + "/Canvas/lb_tip")->get<Text>()->text;
}

TEST_F(ConnectTest, AHintNumbersTheAnswerAndStartsTheRefillWait) {
    MainScript& game = play(2);
    driver.click("btnTip");
    driver.tap(pixelOf(1));
    EXPECT_EQ(game.stroke()->currentNode(), std::nullopt);  // input waits while the panel shows
    driver.wait(1.1);
    // Read right before the press, because the wait starts with btnYes and not with the opening of
    // the panel, and the stored start is compared exactly.
    const auto pressedAt = refillClock(appClock().now());
    driver.click("btnYes");
    driver.wait(1.1);

    const Level& level = *game.levelData;
    for (int node = 1; node <= std::ssize(level.nodes); ++node)
        EXPECT_EQ(tipOn(game, node), level.hintLabel(node));
    EXPECT_EQ(prefs().getInt(keys::kTipRemain), 2);
    EXPECT_EQ(game.tipCount->text, "2");
    const std::string start = prefs().getString(keys::kTipStart);
    EXPECT_EQ(start, std::to_string(pressedAt));
    EXPECT_FALSE(game.btnTip->interactable);

    // The wait is already running: a second hint leaves its start alone.
    driver.click("btnRetryB");
    // Three seconds pass so that a restarted wait would store a later number than `start`.
    driver.wait(3);
    driver.click("btnTip");
    driver.wait(1.1);
    driver.click("btnYes");
    EXPECT_EQ(prefs().getString(keys::kTipStart), start);
    driver.wait(1.1);
    drawAnswer();
    EXPECT_TRUE(GameData::getInstance().isWin);
}

TEST_F(ConnectTest, WithNoHintsLeftOneComesBackFiveMinutesAfterTheStoredStart) {
    prefs().setInt(keys::kTipRemain, 0);
    // 250 of the 300 seconds are over, and opening the panel takes about one more, which leaves 49
    // or 48.
    prefs().setString(keys::kTipStart, std::to_string(refillClock(appClock().now()) - 250));
    MainScript& game = play(0);
    driver.click("btnTip");
    driver.wait(1.1);
    EXPECT_TRUE(driver.shows("Next hint in 49 seconds") || driver.shows("Next hint in 48 seconds"));
    EXPECT_FALSE(driver.item("btnYes").pressable);

    // Another screen took a hint since: the wait counts from what is stored now.
    prefs().setString(keys::kTipStart, std::to_string(refillClock(appClock().now()) - 280));
    driver.wait(1);
    EXPECT_TRUE(driver.shows("Next hint in 19 seconds") || driver.shows("Next hint in 18 seconds"));

    // This runs past the end with the panel still open: the hint is granted, the start goes back
    // to "0" and the button wakes without reopening.
    driver.wait(20);
    EXPECT_EQ(prefs().getInt(keys::kTipRemain), 1);
    EXPECT_EQ(prefs().getString(keys::kTipStart), "0");
    EXPECT_EQ(game.tipCount->text, "1");
    const auto yes = driver.item("btnYes");
    EXPECT_TRUE(yes.pressable) << yes.path;
}

TEST_F(ConnectTest, AWaitBegunBeforeTheClockWasSetBackRunsFromNowAndEnds) {
    prefs().setInt(keys::kTipRemain, 0);
    // Taken literally, a start one day ahead would mean a wait of a day and five minutes.
    prefs().setString(keys::kTipStart, std::to_string(refillClock(appClock().now().plusDays(1))));
    MainScript& game = play(0);
    driver.click("btnTip");
    driver.wait(1.1);
    EXPECT_TRUE(driver.shows("Next hint in 300 seconds") || driver.shows("Next hint in 299 seconds"));

    // The jump ends the wait only if the start was rewritten to the present. A start still in the
    // future would give the full 300 seconds again.
    appClock().setCalendar(appClock().now().plusSeconds(299));
    driver.wait(1);
    EXPECT_EQ(prefs().getInt(keys::kTipRemain), 1);
    EXPECT_EQ(game.tipCount->text, "1");
}

TEST(ConnectHints, TheRefillClockAndItsStoredStart) {
    const DateTime now(2026, 12, 29, 15, 0, 0);
    EXPECT_EQ(refillClock(now) - refillClock(DateTime(2026, 12, 29, 14, 0, 0)), 3600);
    const std::string started = std::to_string(refillClock(now) - 250);
    // The result is 300 less the age, kept within 0 and 300: a start 301 seconds old gives 0, and
    // one 90 seconds ahead gives 300, not 390. Text that is no number means no wait.
    for (const auto& [stored, left] : {std::pair<std::string, int>{started, 50},
                                       {std::to_string(refillClock(now) - 301), 0},
                                       {std::to_string(refillClock(now) + 90), 300},
                                       {"0", 0},
                                       {"soon", 0},
                                       {"12x", 0}})
        EXPECT_EQ(secondsUntilRefill(stored, now), left) << stored;
    EXPECT_EQ(storedRefillStart("soon"), 0);
}

}  // namespace
}  // namespace qh::connect
