/*
 * Drives the results screens, score boards and friend groups through a simulated device with an
 * embedded server. Most tests start from a fixture that submits a daily result and returns to the
 * home screen; they then press buttons and compare the texts, cards, stored keys and database
 * records. The last test builds its own devices, since it needs stored data to survive from one
 * day to the next. Requests need frames to run before their answers can be checked.
 */
#include "account/account_keys.h"
#include "account_fixture.h"
#include "kit/theme.h"
#include "platform/graphics/canvas.h"
#include "server/sqlite.h"
#include "server/store.h"

namespace qh::account {
namespace {

/// A player who finished today's quiz and is back on the home screen.
class HomeBoards : public testing::Test {
protected:
    // The result is stored before the quiz scene opens and submitted from there. Building a scene
    // replaces device.scores, so the pointer has to be read anew after each open, as the tests do,
    // and not kept in a local variable.
    HomeBoards() {
        device.keepDaily("Ada", "20300314093000-1", 87.6f, 1200);
        device.open(scene_name::kDailyQuiz);
        device.scores->SubmitScore();
        device.open(scene_name::kHome);
    }

    std::vector<std::string> names() { return cells("username"); }
    // Collects one named cell from every card on the screen, in the order in which the driver
    // lists them. Matching the end of the path leaves out the other texts of the page.
    std::vector<std::string> cells(const std::string& cell) {
        std::vector<std::string> shown;
        for (const auto& item : device.driver.screen()) {
            if (item.path.ends_with("(Clone)/Cells/" + cell)) shown.push_back(item.text.value_or(""));
        }
        return shown;
    }

    /// Another player's record, put straight into the embedded server's database, since this device's
    /// account may write under its own player id alone.
    void putRecord(const std::string& period, const std::string& player, std::int64_t score) {
        server::sqlite::Connection database(device.driver.engine().dataFolder.path() / "server" /
                                            server::Store::kFileName);
        // Every record made here goes to the group 'all' under the name Bo, so several of them can
        // be told apart only by player id and score.
        database.run("INSERT INTO records VALUES (?, 'all', ?, 'Bo', ?)", {period, player, score});
    }

    Device device;
};

TEST_F(HomeBoards, TheResultsScreenShowsOneValuePerLineAndTheRanks) {
    // The second opening shows that the texts are replaced and not added to.
    for (int opened = 0; opened < 2; ++opened) {
        device.scores->BTNDailyResults();
        device.driver.wait(2);
    }
    EXPECT_EQ(device.text("TopBar/Title"), "DAILY QUIZ RESULTS");
    EXPECT_EQ(device.text("DatePlayed"), "DATE: 2030-03-14");
    EXPECT_EQ(device.text("correctText"), "CORRECT: 7 / 10");
    EXPECT_EQ(device.text("userRank"), "RANK(D): 1");
    EXPECT_EQ(device.text("monthlyRanktext"), "RANK(M): 1");

    device.scores->BTNYesterDayResults();
    device.driver.wait(2);
    EXPECT_EQ(device.text("TopBar/Title"), "YESTERDAY'S RESULTS");
    // The fixture stores no result for yesterday, so the counts are zero, the date is empty and no
    // rank is found. The space after 50 is part of the expected text.
    EXPECT_EQ(device.text("correctText"), "CORRECT: 0 / 0");
    EXPECT_EQ(device.text("DatePlayed"), "DATE: ");
    EXPECT_EQ(device.text("userRank"), "RANK(D): Not Top 50 ");

    device.press("Back");
    EXPECT_FALSE(device.shows("CanvasVictory"));
}

TEST_F(HomeBoards, TheTabsShowOneBoardAtATimeAndGoingBackRestoresTheResults) {
    // Scores are stored negated, so that reading in ascending order gives the best first: -5000 is
    // shown as 5000 and ranks above Ada's 1200.
    putRecord("MQ-203003", "20300314093000-2", -5000);
    device.scores->BTNDailyResults();
    device.driver.frames();
    device.press("Day");
    EXPECT_EQ(device.text("TopBar/Title"), "DAILY-GLOBAL");
    // Pictures are taken only when this variable names a folder; the checks do not depend on them.
    if (const char* folder = std::getenv("QH_SHOTS")) device.driver.shot(std::string(folder) + "/board.png");
    EXPECT_THAT(names(), testing::ElementsAre("Ada"));
    EXPECT_EQ(device.driver.item("LeaderBoardCard(Clone)/Cells/score").color,
              (Color{0.77f, 0.32f, 0.32f, 1}));

    // Both boards load; only the one in view fills the list, and each fills its own rank.
    device.scores->LoadLeaderboard();
    device.driver.frames(2);
    EXPECT_THAT(names(), testing::ElementsAre("Ada"));
    // The month's rank is filled in although the day's board is in view: Bo's 5000 puts Ada
    // second.
    EXPECT_EQ(device.scores->views.monthlyRanktext->text, "RANK(M): 2");

    device.press("Month");
    EXPECT_EQ(device.text("TopBar/Title"), "DAILY(M)-GLOBAL");
    EXPECT_THAT(names(), testing::ElementsAre("Bo", "Ada"));
    EXPECT_THAT(cells("score"), testing::ElementsAre("5000", "1200"));
    EXPECT_THAT(cells("rank"), testing::ElementsAre("1", "2"));

    device.press("ResultsBTN");
    EXPECT_EQ(device.text("TopBar/Title"), "DAILY QUIZ RESULTS");
    // Returning to the results must also clear the cards of the board.
    EXPECT_THAT(names(), testing::IsEmpty());
    // Entered from the weekly results, the same button has to lead back to those and not to the
    // daily ones.
    device.scores->BTNWeekQCurrentResults();
    device.driver.frames();
    device.press("Week");
    EXPECT_EQ(device.text("TopBar/Title"), "WEEKLY-GLOBAL");
    device.press("ResultsBTN");
    EXPECT_EQ(device.text("TopBar/Title"), "WEEKLY QUIZ RESULTS");
}

TEST_F(HomeBoards, TheYearlyBoardListsFiftyTwoAndScrollsToTheLast) {
    device.keepWeekly(1, 1);
    for (int i = 0; i < 60; ++i) {
        // Ids start at 2 because the device's own player ends in -1. The shown scores run from
        // 1000 to 1059.
        putRecord("YQ-2030", fmt::format("20300314093000-{}", i + 2), -1000 - i);
    }
    device.scores->BTNWeekQCurrentResults();
    device.driver.frames();
    device.press("Year");
    // Of the 60 records just 52 become rows.
    EXPECT_EQ(device.scores->views.rowContainer->children().size(), 52u);
    const auto list = device.driver.item("Top10/Rows");
    for (int notch = 0; notch < 100; ++notch) device.driver.scroll(list.rect.center(), -3);
    device.driver.wait(1);
    // The best is 1059, so the 52nd is 1059 - 51 = 1008.
    EXPECT_TRUE(device.driver.shows("1008")) << "the 52nd score";
    EXPECT_EQ(cells("rank").back(), "52");
    // After a visit to another board, the yearly list has to begin with the first rank again.
    device.press("Week");
    device.press("Year");
    EXPECT_EQ(cells("rank").front(), "1");
}

TEST_F(HomeBoards, AnEmptyBoardAndALoadingOneEachSaySo) {
    device.scores->BTNYesterDayResults();
    device.driver.frames();
    device.press("Day");
    EXPECT_EQ(device.text("boardNotice"), "No scores on this board yet.");

    // Without waiting for the network, the notice can be read between the request and its answer.
    device.driver.waitsForNetwork = false;
    device.scores->TopMonthlyScores();
    // Read from the view itself, as no frame has been run since the request.
    EXPECT_EQ(device.scores->views.boardNotice->text, "Loading the board…");
    // Waiting is switched back on and frames are run, so that the open request can finish before
    // the test ends.
    device.driver.waitsForNetwork = true;
    device.driver.frames(2);
}

TEST_F(HomeBoards, GroupNamesOfFourteenWideLettersReadWholeInTheChoices) {
    // Fourteen wide letters force the chips into a stack, while short names must share one row.
    struct Case {
        std::array<const char*, 3> names;
        bool sideBySide;
    };
    for (const auto& [names, sideBySide] : {Case{{"wwwwwwwwwwwwww", "mmmmmmmmmmmmmm", "abc"}, false},
                                            Case{{"chess", "cards2026", "abc"}, true}}) {
        for (int i = 0; i < 3; ++i) {
            device.store().setString(key::kFriendGroups[i], names[i]);
            device.store().setInt(key::kGroupUnlocked[i], 1);
        }
        device.store().setInt(key::kGroupCode, 9);
        device.store().setInt(key::kChosenGroup, 1);
        // The scene is built again after the keys are set, so that its views start from the names
        // of this case.
        device.open(scene_name::kHome);
        device.scores->BTNDailyResults();
        device.driver.frames();
        device.press("Friends day");
        // Covers a portrait window, a narrower and taller one, and a landscape one.
        for (const Vec2 size : {Vec2{540, 960}, Vec2{360, 800}, Vec2{960, 540}}) {
            SCOPED_TRACE(names[0] + std::string(" at ") + std::to_string(int(size.x)));
            device.driver.resize(size);
            device.driver.frames(2);
            std::vector<Rect> chips;
            for (int i = 0; i < 3; ++i) {
                Text& label = *device.scores->views.FGroupBTN[static_cast<std::size_t>(i)];
                // The full name must be in the label, since a shortened one would pass the
                // overflow check below.
                ASSERT_EQ(label.text, names[static_cast<std::size_t>(i)]);
                // Whole means on one line, and no smaller than a caption.
                const TextStyle style = label.style;
                // This style is for measuring only. The real one is put back straight after, so
                // that the later check of the whole screen sees what the player sees.
                label.style = {15, Typeface::SemiBold, align::kCenter, false, 1};
                EXPECT_FALSE(label.overflows()) << label.text;
                label.style = style;
                const auto chip = device.driver.item(fmt::format("FriendGroupBTN{}", i + 1));
                EXPECT_TRUE(chip.pressable);
                // Stacked or not, a chip is a button a finger can hit.
                EXPECT_GE(chip.rect.size().y + 0.5f, kit::kSmallestButton * size.x / Canvas::size().x);
                chips.push_back(chip.rect);
            }
            // Equal top edges of the first and last chip mean that all three stand in one row.
            EXPECT_EQ(chips[0].min.y == chips[2].min.y, sideBySide);
            EXPECT_TRUE(device.driver.item("AddFriendsBTN").pressable);
            for (const auto& item : device.driver.screen()) EXPECT_FALSE(item.overflows) << item.path;
        }
        // Both cases use the same device, so the next one has to start from the usual window size.
        device.driver.resize({540, 960});
    }
}

TEST_F(HomeBoards, AGroupNameIsLowerCasedInEveryScriptSoThatEveryCaseSharesItsBoard) {
    device.scores->BTNDailyResults();
    device.driver.frames();
    device.press("Friends day");
    device.press("Add a group");
    device.press("FriendGroup1");
    // Ä and Ω lie outside ASCII, so lower-casing only A to Z would leave them as typed and give a
    // different board.
    device.driver.type("ÄrzteΩMEGA");
    device.press("BTNSaveGroup1");
    EXPECT_EQ(alerts().showing()->message, "Your first group is updated to ärzteωmega");
    device.press("OK");
    EXPECT_EQ(device.store().getString(key::kFriendGroups[0]), "ärzteωmega");
    // The record is looked up under the lower-cased name, which shows that saving the group also
    // posted the day's score there.
    EXPECT_EQ(device.read("DQ-2030-03-14/ärzteωmega", "userScoreDailySort").size(), 1u);
}

TEST_F(HomeBoards, FriendGroupsAreSavedWrittenAndInvitedTo) {
    device.scores->BTNDailyResults();
    device.driver.frames();
    device.press("Friends day");
    EXPECT_EQ(device.text("TopBar/Title"), "DAILY-FRIEND");
    EXPECT_TRUE(device.driver.shows("No friend groups yet"));
    // With no first group saved, its button cannot be pressed; it becomes pressable once the name
    // is stored.
    EXPECT_FALSE(device.scores->views.FriendsGroupSettings.buttons[0]->interactable);

    device.press("Add a group");
    device.press("FriendGroup1");
    // Two letters are refused, which raises the alert checked below.
    device.driver.type("ab");
    device.press("BTNSaveGroup1");
    ASSERT_NE(alerts().showing(), nullptr);
    EXPECT_EQ(alerts().showing()->title, "Invalid Group Name");
    device.press("OK");
    device.press("FriendGroup1");
    // The refused text is still in the field and typing adds to it, so "ab" and "Chess" become
    // "abchess".
    device.driver.type("Chess");
    // Empties the recorded effects, so that the sound checked below can only come from this save.
    device.driver.takeEffects();
    device.press("BTNSaveGroup1");
    EXPECT_EQ(alerts().showing()->message, "Your first group is updated to abchess");
    EXPECT_THAT(device.driver.takeEffects().sounds, testing::ElementsAre(testing::HasSubstr("success")));
    device.press("OK");
    EXPECT_EQ(device.store().getString(key::kFriendGroups[0]), "abchess");
    EXPECT_EQ(device.store().getInt(key::kGroupCode), 1);
    EXPECT_TRUE(device.scores->views.FriendsGroupSettings.buttons[0]->interactable);
    EXPECT_EQ(device.read("DQ-2030-03-14/abchess", "userScoreDailySort").size(), 1u);

    // Having just opted out, the player posts nothing through the editor.
    device.store().setInt(key::kOptedOut, 1);
    device.press("FriendGroup2");
    device.driver.type("cards");
    device.press("BTNSaveGroup2");
    device.press("OK");
    EXPECT_EQ(device.store().getInt(key::kGroupCode), 5);
    // The group itself is saved, as the changed code shows, but its board receives no record.
    EXPECT_TRUE(device.read("DQ-2030-03-14/cards", "userScoreDailySort").empty());

    // No group chosen yet: the first saved one shows.
    device.press("Done");
    // The alerts come one after the other in the order of the groups; each has to be closed before
    // the next can be read.
    for (const char* saved : {"abchess", "cards"}) {
        ASSERT_NE(alerts().showing(), nullptr);
        EXPECT_THAT(alerts().showing()->message, testing::EndsWith(saved));
        device.press("OK");
    }
    if (const char* folder = std::getenv("QH_SHOTS"))
        device.driver.shot(std::string(folder) + "/friends.png");
    EXPECT_TRUE(device.shows("Top10"));
    EXPECT_THAT(names(), testing::ElementsAre("Ada"));
    EXPECT_EQ(device.text("FriendGroupBTN2/Text"), "cards");

    device.press("FriendGroupBTN2");
    EXPECT_EQ(device.store().getInt(key::kChosenGroup), 2);
    // Nothing was posted to this group while the player was opted out, so its board is empty.
    EXPECT_THAT(names(), testing::IsEmpty());
    EXPECT_EQ(device.text("boardNotice"), "No scores on this board yet.");

    // Drops what earlier steps recorded, so that exactly one link is expected below.
    device.driver.takeEffects();
    device.scores->EmailFriends();
    device.driver.frames();
    EXPECT_EQ(alerts().showing()->title, "EMAIL A FRIEND");
    device.press("OK");
    const auto effects = device.driver.takeEffects();
    EXPECT_THAT(effects.analytics, testing::Contains("email_friend_button"));
    ASSERT_EQ(effects.links.size(), 1u);
    // The text is percent-encoded: %20 is a space and %0A a line break, which puts each group on a
    // line of its own.
    EXPECT_THAT(effects.links[0], testing::HasSubstr("Group%201:%20abchess%0AGroup%202:%20cards%0A"));
    // Played with the built-in server, the invitation names no address of this machine.
    EXPECT_THAT(effects.links[0], testing::Not(testing::HasSubstr("127.0.0.1")));
    EXPECT_THAT(effects.links[0], testing::HasSubstr("Quillharbor.%0A%0AIf"));
}

TEST(LastWeek, OnTheFridayAfterTwoWeekliesShowsTheWeekJustGoneWithItsBoard) {
    // Declared outside the block so that it outlives both devices; the second one reads what the
    // first stored.
    const TemporaryFolder data;
    {
        Device device({.dataFolder = data.path(), .now = DateTime(2030, 3, 21, 12)});
        device.keepDaily("Ada", "20300314093000-1", 10, 10);
        // Plays two weeklies. After the second pass the current result is 800, last week's is
        // 1000, the next weekly day is 20300322 and the previous one 20300315.
        for (const auto& [week, score] : {std::pair{20300315, 1000.0f}, std::pair{20300322, 800.0f}}) {
            Preferences& keys = device.store();
            // The old values move on before the new ones replace them, in the same order as in
            // keepWeeklyResult.
            keys.setInt(key::kPreviousWeekly, keys.getInt(key::kNextWeekly));
            keys.setFloat(key::kLastWeekResult.score, keys.getFloat(key::kWeekResult.score));
            keys.setInt(key::kWeekliesFinished, keys.getInt(key::kWeekliesFinished) + 1);
            keys.setInt(key::kNextWeekly, week);
            keys.setFloat(key::kWeekResult.score, score);
            keys.setString(key::kYear, "2030");
            device.open(scene_name::kWeeklyQuiz);
            device.scores->SubmitScore();
            device.driver.wait(0.2);
        }
    }
    // The first device is gone by now, and this one starts on 22 March, the stored next weekly
    // day. With a new week open, the latest result counts as last week's, so 800 is expected and
    // not 1000.
    Device device({.dataFolder = data.path(), .now = DateTime(2030, 3, 22, 9)});
    device.open(scene_name::kHome);
    device.scores->BTNWeekQPriorResults();
    device.driver.wait(2);
    EXPECT_EQ(device.text("DatePlayed"), "DATE: LAST WEEK");
    EXPECT_EQ(device.text("scoreText"), "SCORE: 800");
    EXPECT_EQ(device.text("userRank"), "RANK(W): 1");
    device.press("Week");
    // The board must belong to the same week as the result, which the equal score shows.
    EXPECT_EQ(device.text("LeaderBoardCard(Clone)/Cells/score"), "800");
}

}  // namespace
}  // namespace qh::account
