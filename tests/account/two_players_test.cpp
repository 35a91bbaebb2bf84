#include "account/account_keys.h"
#include "account_fixture.h"
#include "platform/base/files.h"
#include "tests/server/server_process.h"

namespace qh::account {
namespace {

/// Two devices, each with a data folder of its own, that share one server.
class TwoPlayers : public testing::Test {
protected:
    TwoPlayers()
        : server(serverData.path()),
          url("http://127.0.0.1:" + std::to_string(server.port())),
          ada(options(adaData)),
          bo(options(boData)) {}

    AppOptions options(const TemporaryFolder& folder) {
        return {.dataFolder = folder.path(), .serverUrl = url, .now = DateTime(2030, 3, 14, 9, 30)};
    }

    /// Plays a daily and a weekly quiz as far as the scores are concerned, in a shared group.
    static void play(Device& device, const char* name, const char* id, float daily, float weekly) {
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
    play(ada, "Ada", "20300314093000-1", 60, 40);
    play(bo, "Bo", "20300314093000-2", 90, 20);

    struct Expected {
        Device& device;
        const char* dailyRank;
        const char* weeklyRank;
    };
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

}  // namespace
}  // namespace qh::account
