/*
 * Submits quiz scores from a device and reads the server's boards back to see which records were
 * written, under which player id and with what value. Most tests store a player's state first,
 * open a quiz scene, call SubmitScore and let the driver run before they read. Others reopen the
 * data folder of an earlier device after its account or the server's store is lost, or check what
 * an opted-out player sees. The last two cover the back key and the log lines of ResultsDailyQuiz.
 */
#include "account/account_keys.h"
#include "account/results_daily_quiz.h"
#include "account_fixture.h"

namespace qh::account {
namespace {

TEST(Posting, ADailyQuizWritesTheAllAndGroupRecordsAndRanksThePlayer) {
    Device device;
    // The fractions tell truncation from rounding: 87.6 is posted as -87 but shown as 88, and
    // 1200.9 is shown as 1,201.
    device.keepDaily("Ada", "20301431093012-17", 87.6f, 1200.9f);
    device.store().setString(key::kFriendGroups[0], "chess");
    device.store().setInt(key::kGroupWeights[0], 1);
    device.open(scene_name::kDailyQuiz);
    device.scores->SubmitScore();
    device.driver.wait(0.2);

    // The player belongs to one group, so each score is expected twice: on the board for everyone
    // and on the group's.
    for (const char* board : {"all", "chess"}) {
        const auto day = device.read(std::string("DQ-2030-03-14/") + board, "userScoreDailySort");
        ASSERT_EQ(day.size(), 1u) << board;
        EXPECT_EQ(day[0].key, "20301431093012-17");
        EXPECT_EQ(day[0].text("userName"), "Ada");
        // Scores are stored negated, so an ascending sort lists the highest first.
        EXPECT_EQ(day[0].fields.at("userScoreDailySort"), DatabaseValue(std::int64_t{-87}));
        const auto month = device.read(std::string("MQ-203003/") + board, "userScoreMonthlySort");
        ASSERT_EQ(month.size(), 1u);
        // Yesterday's month carries the exact total; it is written after the current month's whole one.
        EXPECT_EQ(month[0].fields.at("userScoreMonthlySort"), DatabaseValue(-1200.9f * 1.0));
    }
    // No yesterday's quiz was played, so no record went to a day without a name.
    EXPECT_TRUE(device.read("DQ-/all", "userScoreDailySort").empty());

    EXPECT_EQ(device.text("userRank"), "RANK(D): 1");
    EXPECT_EQ(device.text("monthlyRanktext"), "RANK(M): 1");
    EXPECT_EQ(device.text("TopBar/Title"), "DAILY QUIZ RESULTS");
    EXPECT_EQ(device.text("scoreText"), "SCORE: 88");
    EXPECT_EQ(device.text("lifeTimeScore"), "LIFETIME: 1,201");
    EXPECT_FALSE(device.shows("CompeteOnBtN"));
}

TEST(Posting, APlayerWithNoNicknamePostsNothingUntilOneIsSaved) {
    Device device;
    // Each refused write is kept as its status and path, so a failure at the end of the test
    // prints what was turned down.
    std::vector<std::string> refused;
    device.driver.net().database().onRefused = [&](const std::string& path, int status) {
        refused.push_back(fmt::format("{} {}", status, path));
    };
    device.keepDaily("", "20301431093012-17", 40, 40);
    device.store().setString(key::kFriendGroups[0], "chess");
    device.store().setInt(key::kGroupWeights[0], 1);
    device.open(scene_name::kDailyQuiz);
    device.scores->SubmitScore();
    device.driver.wait(0.2);
    EXPECT_TRUE(device.read("DQ-2030-03-14/all", "userScoreDailySort").empty());
    EXPECT_TRUE(device.read("DQ-2030-03-14/chess", "userScoreDailySort").empty());

    // Only the nickname changes. The score of 40 is still stored, so opening the scene and
    // submitting again posts the same quiz.
    device.store().setString(key::kNickname, "Ada");
    device.open(scene_name::kDailyQuiz);
    device.scores->SubmitScore();
    device.driver.wait(0.2);
    for (const char* board : {"DQ-2030-03-14/all", "DQ-2030-03-14/chess"}) {
        const auto day = device.read(board, "userScoreDailySort");
        ASSERT_EQ(day.size(), 1u) << board;
        EXPECT_EQ(day[0].text("userName"), "Ada");
    }
    // Covers both submissions: the nameless one left the boards empty without the server having
    // refused anything.
    EXPECT_THAT(refused, testing::IsEmpty());
}

/// Posts a first day's quiz as "Ada", to "all" and to the group "chess", from a device whose data is in
/// `data`; the account that posted it. With `underTheUid`, the device then keeps that account's uid as its
/// player id.
std::string postFirstDay(const std::filesystem::path& data, bool underTheUid = false) {
    // The device lives only as long as this function, so a caller can damage or delete files in
    // the folder and then start a second device on it.
    Device device({.dataFolder = data});
    device.keepDaily("Ada", "20301431093012-17", 40, 40);
    device.store().setString(key::kFriendGroups[0], "chess");
    device.store().setInt(key::kGroupWeights[0], 1);
    device.open(scene_name::kDailyQuiz);
    device.scores->SubmitScore();
    device.driver.wait(0.2);
    EXPECT_EQ(device.read("DQ-2030-03-14/all", "userScoreDailySort").size(), 1u);
    std::string account = device.driver.net().auth().currentUser().value().id;
    // Without this step the device keeps "20301431093012-17" as its player id, which differs from
    // the account's uid.
    if (underTheUid) device.store().setString(key::kPlayerId, account);
    return account;
}

TEST(Posting, AfterTheAccountIsLostTheNextQuizIsPostedWithTheNicknameAndGroups) {
    const TemporaryFolder data;
    const std::string firstAccount = postFirstDay(data.path());
    // The account file is still there but its JSON is cut off after the key, so no uid can be read
    // from it. The next device has to start under a new account.
    ASSERT_TRUE(writeFileAtomically(data.path() / "accounts" / "embedded.json", "{\"uid\":"));

    Device device({.dataFolder = data.path()});
    std::vector<int> refused;
    device.driver.net().database().onRefused = [&](const std::string&, int status) {
        refused.push_back(status);
    };
    // Only the day and the score are new; the nickname, the group and its weight are those stored
    // by the first device.
    device.store().setString(key::kDailyPlayedOn, "2030-03-15");
    device.store().setFloat(key::kTodayResult.score, 70);
    device.open(scene_name::kDailyQuiz);
    device.scores->SubmitScore();
    device.driver.wait(0.2);
    const std::string secondAccount = device.driver.net().auth().currentUser().value().id;
    EXPECT_NE(secondAccount, firstAccount);
    for (const char* board : {"DQ-2030-03-15/all", "DQ-2030-03-15/chess"}) {
        const auto day = device.read(board, "userScoreDailySort");
        ASSERT_EQ(day.size(), 1u) << board;
        // The record's key is the new account's uid and no longer the player id kept on the first
        // day.
        EXPECT_EQ(day[0].key, secondAccount);
        EXPECT_EQ(day[0].text("userName"), "Ada");
        EXPECT_EQ(day[0].fields.at("userScoreDailySort"), DatabaseValue(std::int64_t{-70}));
    }
    EXPECT_THAT(refused, testing::IsEmpty());
}

TEST(Posting, AQuizRefusedForAnotherAccountsIdIsPostedUnderThisAccountsOwn) {
    // With the account gone without a trace, or the server's store lost, only the server can say that the
    // id is another account's.
    const struct {
        const char* lost;
        const char* folder;
    } losses[] = {{"the account", "accounts"}, {"the server's store", "server"}};
    // Each loss gets a data folder of its own, so the second case does not inherit the account or
    // records of the first.
    for (const auto& [lost, folder] : losses) {
        SCOPED_TRACE(lost);
        const TemporaryFolder data;
        // The device keeps the first account's uid as its player id, so after the loss its stored
        // id belongs to an account other than the one it then signs in with.
        postFirstDay(data.path(), true);
        std::filesystem::remove_all(data.path() / folder);

        Device device({.dataFolder = data.path()});
        // The first day starts with the stale player id. The second uses the same device, and so
        // shows that posting goes on working after the id was replaced.
        for (const char* day : {"2030-03-15", "2030-03-16"}) {
            SCOPED_TRACE(day);
            device.store().setString(key::kDailyPlayedOn, day);
            device.open(scene_name::kDailyQuiz);
            device.scores->SubmitScore();
            device.driver.wait(0.2);
            // The day's board is read once the writes made again under this account's id are taken.
            EXPECT_EQ(device.text("userRank"), "RANK(D): 1");
        }
        const std::string id = device.driver.net().auth().currentUser().value().id;
        // The replacement is also stored, so later quizzes start from this account's id.
        EXPECT_EQ(device.store().getString(qh::key::kPlayerId), id);
        for (const char* board : {"DQ-2030-03-15/all", "DQ-2030-03-15/chess", "DQ-2030-03-16/all"}) {
            const auto day = device.read(board, "userScoreDailySort");
            ASSERT_EQ(day.size(), 1u) << board;
            EXPECT_EQ(day[0].key, id);
            EXPECT_EQ(day[0].text("userName"), "Ada");
        }
    }
}

TEST(Posting, AWeeklyQuizWritesTheWeekAndTheYear) {
    Device device;
    device.keepDaily("Ada", "20300314093000-1", 10, 10);
    device.keepWeekly(55.5f, 310.2f);
    device.open(scene_name::kWeeklyQuiz);
    device.scores->SubmitScore();
    device.driver.wait(0.2);
    // The week's board bears the date of Friday 15 March 2030. Both values lose their fraction:
    // 55.5 becomes -55 and 310.2 becomes -310.
    const auto week = device.read("WQ-20300315/all", "userScoreWeekQSort");
    ASSERT_EQ(week.size(), 1u);
    EXPECT_EQ(week[0].fields.at("userScoreWeekQSort"), DatabaseValue(std::int64_t{-55}));
    const auto year = device.read("YQ-2030/all", "userScoreWeekQYearSort");
    ASSERT_EQ(year.size(), 1u);
    EXPECT_EQ(year[0].fields.at("userScoreWeekQYearSort"), DatabaseValue(std::int64_t{-310}));
    EXPECT_EQ(device.text("userRank"), "RANK(W): 1");
    EXPECT_EQ(device.text("monthlyRanktext"), "RANK(Y): 1");
    EXPECT_EQ(device.text("monthlyScore"), "YEARLY: 310");
}

// Opting out hides the rank and disables the board button, but the player's own total is still
// shown. The second half takes part again through the button on the results.
TEST(Posting, AnOptedOutPlayerCausesNoTrafficUntilTakingPartAgain) {
    Device device;
    device.keepDaily("Ada", "20300314093000-1", 50, 50);
    device.store().setInt(key::kOptedOut, 1);
    device.store().setString(key::kFriendGroups[0], "chess");
    device.store().setInt(key::kGroupWeights[0], 1);
    // Traffic from the start of the app has to be over first, or busy() below could report that
    // instead of the submission.
    device.driver.net().waitUntilIdle();
    device.open(scene_name::kDailyQuiz);
    device.scores->SubmitScore();
    EXPECT_FALSE(device.driver.net().busy());
    device.driver.frames();
    EXPECT_EQ(device.text("lifeTimeScore"), "LIFETIME: 50");
    EXPECT_FALSE(device.shows("dailyRank"));
    EXPECT_TRUE(device.shows("CompeteOnBtN"));
    EXPECT_FALSE(device.scores->views.DailyScoreBTN->interactable);
    EXPECT_TRUE(device.read("DQ-2030-03-14/all", "userScoreDailySort").empty());
    EXPECT_TRUE(device.read("DQ-2030-03-14/chess", "userScoreDailySort").empty());

    if (const char* folder = std::getenv("QH_SHOTS"))
        device.driver.shot(std::string(folder) + "/opted_out.png");
    device.driver.click("CompeteOnBtN");
    // The click itself clears the opt-out, before the alert it raises has been answered.
    EXPECT_EQ(device.store().getInt(key::kOptedOut), 0);
    ASSERT_NE(alerts().showing(), nullptr);
    EXPECT_EQ(alerts().showing()->title, "Submit Score");
    device.driver.click("Yes");
    EXPECT_TRUE(device.shows("dailyRank"));
    EXPECT_TRUE(device.scores->views.DailyScoreBTN->interactable);
    // The quiz just played counts from the next one on.
    EXPECT_EQ(device.text("userRank"), "RANK(D): Not Top 50 ");
}

TEST(Posting, TheQuizScenesLockTheBackKey) {
    Device device;
    device.keepDaily("Ada", "20300314093000-1", 50, 50);
    // The alert is closed with "Ok" in each pass, so the one seen in the second scene is new.
    for (const char* scene : {scene_name::kDailyQuiz, scene_name::kWeeklyQuiz}) {
        device.open(scene);
        device.driver.key(Key::Escape);
        ASSERT_NE(alerts().showing(), nullptr);
        EXPECT_EQ(alerts().showing()->title, "Sorry, you are not allowed to go back during a quiz.");
        device.driver.click("Ok");
    }
    // The lock belongs to the quiz scenes: on the home scene the same key raises no alert.
    device.open(scene_name::kHome);
    device.driver.key(Key::Escape);
    EXPECT_EQ(alerts().showing(), nullptr);
}

}  // namespace
}  // namespace qh::account

namespace qh::account {
namespace {

TEST(ResultsDailyQuizCheck, LogsTheJoinedTextAndWhatWasReadBack) {
    Device device;
    device.driver.engine().scenes.define("Check",
                                         [](Scene& scene) { scene.add("Check").add<ResultsDailyQuiz>(); });
    // Takes what was logged so far, so that the lines read below come from opening the scene.
    device.driver.takeEffects();
    device.open("Check");
    std::vector<std::string> lines;
    for (const auto& line : device.driver.takeEffects().log) {
        if (line.text.starts_with("Step")) lines.push_back(line.text);
    }
    // The joined text keeps all its digits, while the value read back is shown with seven
    // significant ones: 20190231.1 becomes 2.019023E+07.
    EXPECT_THAT(lines, testing::ElementsAre("Step 1: 20190231.1000002", "Step 2: 2.019023E+07"));
}

}  // namespace
}  // namespace qh::account
