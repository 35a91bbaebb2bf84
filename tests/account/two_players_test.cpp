/*
 * Runs two complete devices against one real server process and compares what each of them shows.
 * Each device has its own data folder and both belong to the group "chess", so they meet on the
 * server alone. A test plays the quizzes through the shared helper, opens the results on the home
 * screen, gives the boards time to load and then reads rank lines and rows. Other tests cover a
 * player who opted out, a server that has been killed, and a long day of renamed groups during
 * which no write may be refused.
 */
#include <fmt/core.h>

#include "account/account_keys.h"
#include "account_fixture.h"
#include "platform/base/files.h"
#include "tests/server/server_process.h"

namespace qh::account {
namespace {

/// Two devices, each with a data folder of its own, that share one server.
class TwoPlayers : public testing::Test {
protected:
    // The initialisers depend on one another in the order the members are declared: the server
    // needs its folder, the address needs the port the server got by asking for port 0, and
    // options() reads the address for both devices. Reordering the members would break that chain.
    // The server's date is fixed to the day the devices are set to.
    TwoPlayers()
        : server(serverData.path(), "127.0.0.1:0", {"--today", "2030-03-14"}),
          url("http://127.0.0.1:" + std::to_string(server.port())),
          ada(options(adaData)),
          bo(options(boData)) {}

    AppOptions options(const TemporaryFolder& folder) {
        return {.dataFolder = folder.path(), .serverUrl = url, .now = DateTime(2030, 3, 14, 9, 30)};
    }

    /// Plays a daily and a weekly quiz as far as the scores are concerned, in a shared group.
    static void play(Device& device, const char* name, const char* id, float daily, float weekly) {
        // Scores are submitted from the scene of the quiz they belong to, so the daily and the
        // weekly result each need an opening of their own. The short waits let the posts reach the
        // server before the next scene opens.
        device.keepDaily(name, id, daily, daily);
        device.keepWeekly(weekly, weekly);
        device.store().setString(key::kFriendGroups[0], "chess");
        device.store().setInt(key::kGroupWeights[0], 1);
        device.store().setInt(key::kGroupUnlocked[0], 1);
        device.open(scene_name::kDailyQuiz);
        device.scores->SubmitScore();
        device.driver.wait(0.2);
        device.open(scene_name::kWeeklyQuiz);
        device.scores->SubmitScore();
        device.driver.wait(0.2);
    }

    static std::vector<std::string> board(Device& device, const char* tab) {
        device.press(tab);
        std::vector<std::string> rows;
        for (const auto& item : device.driver.screen()) {
            // The rows of a board are clones of one template, so this path ending picks their name
            // cells in screen order. A cell without text still gives an empty entry, which makes a
            // blank row fail the comparison.
            if (item.path.ends_with("(Clone)/Cells/username")) rows.push_back(item.text.value_or(""));
        }
        return rows;
    }

    TemporaryFolder serverData, adaData, boData;
    server::ServerProcess server;
    std::string url;
    Device ada, bo;
};

TEST_F(TwoPlayers, SeeTheSameOrderAndTheirOwnRanksOnEveryBoard) {
    // Both play before either one looks, and the two quizzes have opposite winners: Bo leads the
    // day with 90 to 60, Ada the week with 40 to 20. A board that mixed up the two scores would
    // show the wrong order.
    play(ada, "Ada", "20300314093000-1", 60, 40);
    play(bo, "Bo", "20300314093000-2", 90, 20);

    struct Expected {
        Device& device;
        const char* dailyRank;
        const char* weeklyRank;
    };
    // The elements of this list are const, but the device is held by reference and can still be
    // driven.
    for (auto& [device, dailyRank, weeklyRank] :
         {Expected{ada, "RANK(D): 2", "RANK(W): 1"}, Expected{bo, "RANK(D): 1", "RANK(W): 2"}}) {
        device.open(scene_name::kHome);
        device.scores->BTNDailyResults();
        device.driver.wait(2);
        EXPECT_EQ(device.scores->views.userRank->text, dailyRank);
        EXPECT_THAT(board(device, "Day"), testing::ElementsAre("Bo", "Ada"));
        EXPECT_THAT(board(device, "Friends day"), testing::ElementsAre("Bo", "Ada"));
        EXPECT_THAT(board(device, "Month"), testing::ElementsAre("Bo", "Ada"));

        device.scores->BTNWeekQCurrentResults();
        device.driver.wait(2);
        EXPECT_EQ(device.scores->views.userRank->text, weeklyRank);
        EXPECT_THAT(board(device, "Week"), testing::ElementsAre("Ada", "Bo"));
        EXPECT_THAT(board(device, "Friends week"), testing::ElementsAre("Ada", "Bo"));
        EXPECT_THAT(board(device, "Year"), testing::ElementsAre("Ada", "Bo"));
    }
}

TEST_F(TwoPlayers, AnOptedOutPlayerStaysOffTheBoards) {
    // Set before playing, because the choice matters when the score is submitted. Bo's 90 would
    // beat Ada's 60, so her first place shows that he is missing.
    bo.store().setInt(key::kOptedOut, 1);
    play(ada, "Ada", "20300314093000-1", 60, 40);
    play(bo, "Bo", "20300314093000-2", 90, 20);
    ada.open(scene_name::kHome);
    ada.scores->BTNDailyResults();
    ada.driver.wait(2);
    EXPECT_EQ(ada.scores->views.userRank->text, "RANK(D): 1");
    EXPECT_THAT(board(ada, "Friends day"), testing::ElementsAre("Ada"));
}

TEST_F(TwoPlayers, WithTheServerDownTheResultStaysOnTheDeviceAndTheCheckWarns) {
    // Killed before anything is played, so the submits as well as the later reading of the boards
    // meet a dead server.
    server.stop(SIGKILL);
    play(ada, "Ada", "20300314093000-1", 60, 40);
    EXPECT_EQ(ada.store().getFloat(key::kTodayResult.score), 60);
    ada.open(scene_name::kHome);
    ada.scores->BTNDailyResults();
    ada.driver.wait(2);
    EXPECT_EQ(ada.text("scoreText"), "SCORE: 60");
    // The ranks settle once their boards could not be read.
    EXPECT_EQ(ada.scores->views.userRank->text, "RANK(D): Unavailable");
    EXPECT_EQ(ada.scores->views.monthlyRanktext->text, "RANK(M): Unavailable");
    // "Unavailable" is longer than a rank number, so its fit is checked in a portrait, a narrow
    // and a landscape window.
    for (const Vec2 size : {Vec2{540, 960}, Vec2{360, 800}, Vec2{960, 540}}) {
        ada.driver.resize(size);
        ada.driver.frames(2);
        EXPECT_FALSE(ada.driver.item("userRank").overflows) << size.x;
        EXPECT_FALSE(ada.driver.item("monthlyRanktext").overflows) << size.x;
    }
    ada.driver.resize({540, 960});
    ada.press("Day");
    ASSERT_NE(alerts().showing(), nullptr);
    EXPECT_EQ(alerts().showing()->title, "Server Connection Weak");
    ada.press("OK");
    EXPECT_EQ(ada.text("boardNotice"), "The board could not be loaded. Please try again.");
}

/// Every quiz of a day with three groups, saved and renamed in between, as a player would: the server
/// refuses none of the writes.
TEST_F(TwoPlayers, ADayOfPlayWithThreeGroupsAndGroupChangesHasNoWriteRefused) {
    std::vector<std::string> refused;
    // Collects status and path, so a failure names each write the server turned down.
    ada.driver.net().database().onRefused = [&](const std::string& path, int status) {
        refused.push_back(std::to_string(status) + " " + path);
    };
    for (int group = 0; group < 3; ++group) {
        ada.store().setString(key::kFriendGroups[group], "club" + std::to_string(group));
        ada.store().setInt(key::kGroupWeights[group], 2 * group + 1);
        ada.store().setInt(key::kGroupUnlocked[group], 1);
    }
    ada.keepDaily("Ada", "20300314093000-1", 60, 60);
    ada.store().setString(key::kYesterdayPlayedOn, "2030-03-13");
    ada.keepWeekly(40, 40);
    // Each round submits the daily quiz twice with the weekly one in between, then renames all
    // three groups. The second daily submit repeats a result that was already posted, which must
    // be accepted too.
    for (int round = 0; round < 2; ++round) {
        for (const char* quiz : {scene_name::kDailyQuiz, scene_name::kWeeklyQuiz, scene_name::kDailyQuiz}) {
            ada.open(quiz);
            ada.scores->SubmitScore();
            ada.driver.wait(0.5);
        }
        ada.open(scene_name::kDailyQuiz);
        ada.scores->OpenFriendGroupBTN();
        for (int group = 0; group < 3; ++group) {
            ada.scores->views.FriendsGroupSettings.inputs[group]->setText(
                fmt::format("team{}{}", round, group));
        }
        ada.scores->BTNSaveGroup1();
        ada.scores->BTNSaveGroup2();
        ada.scores->BTNSaveGroup3();
        ada.driver.wait(0.5);
    }
    ada.driver.wait(1);
    EXPECT_THAT(refused, testing::IsEmpty());
    // "team12" is the third group as named in the second round. No quiz is submitted after that
    // rename, so its entries come from saving the group, and there is one per board despite the
    // repeated submits.
    EXPECT_EQ(ada.read("DQ-2030-03-14/team12", "userScoreDailySort").size(), 1u);
    EXPECT_EQ(ada.read("MQ-203003/team12", "userScoreMonthlySort").size(), 1u);
}

}  // namespace
}  // namespace qh::account
