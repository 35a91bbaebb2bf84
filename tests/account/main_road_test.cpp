/*
 * Plays the app as a user would, by clicks, typing and keys, and compares what the screen shows
 * with the stored preferences and the server's boards. The MainRoad fixture owns the driver and
 * the helpers that sign a player up, play a quiz to its end and read a board. Two derived fixtures
 * change only the starting clock, so that a quiz runs over midnight or over the end of a year.
 * Preferences have to be written before the home scene is opened, and results are read only after
 * the driver has run some time.
 */
#include <gmock/gmock.h>

#include "account/account_keys.h"
#include "core/scene_names.h"
#include "core/stored_keys.h"
#include "driver/driver.h"
#include "platform/base/numbers.h"
#include "platform/device/alerts.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"
#include "quiz/play/kvr_game_controller.h"

namespace qh::account {
namespace {

/// A new player in the real app: consent, nickname, today's quiz played by tapping, and a rank.
class MainRoad : public testing::Test {
protected:
    explicit MainRoad(DateTime start = DateTime(2026, 12, 29, 10)) : driver({.now = start}) {}

    // Looks the controller up anew on each call, since a click can change the scene. The result is
    // null where the active scene has none, so code that may run before the quiz has loaded tests
    // it first.
    quiz::KVRGameController* quiz() {
        driver.engine();
        return scenes().active().findComponent<quiz::KVRGameController>();
    }

    // Runs the app frame by frame until the condition holds. The seconds are counted in frames of
    // kFrameSeconds, not on a real clock, and the condition is tested once more after the last
    // frame, so a change made by that frame still counts.
    bool waitFor(const std::function<bool()>& condition, double seconds = 40) {
        for (double waited = 0; waited < seconds; waited += Driver::kFrameSeconds) {
            if (condition()) return true;
            driver.frames();
        }
        return condition();
    }

    /// Taps the right answer of each question, and goes on after each explanation.
    void playThrough() {
        ASSERT_TRUE(waitFor([&] { return quiz() && quiz()->questionOpen(); }));
        for (int number = 0; !quiz()->isGameOver(); ++number) {
            // The cap turns a quiz that never ends into a failure. An ASSERT that fails in this
            // helper returns from the helper only, and the calling test goes on.
            ASSERT_LT(number, 200);
            const auto* question = quiz()->shownQuestion();
            ASSERT_NE(question, nullptr);
            for (std::size_t slot = 0; slot < question->answers.size(); ++slot) {
                if (question->answers[slot].isCorrect) {
                    // Slots count from 0 and button names from 1, so a right answer in slot 2 is
                    // tapped as "Answer3".
                    driver.click("Answer" + std::to_string(slot + 1));
                    break;
                }
            }
            // An answer leads to the end of the quiz, to an explanation with its continue button,
            // or straight to a question. The result is not checked: after three seconds the loop
            // goes on, and the next wait has its own 40 seconds.
            waitFor(
                [&] {
                    return quiz()->isGameOver() || driver.find("ButtonContinue") || quiz()->questionOpen();
                },
                3);
            if (driver.find("ButtonContinue")) driver.click("ButtonContinue");
            waitFor([&] { return quiz()->isGameOver() || quiz()->questionOpen(); });
        }
    }

    /// A player who has signed up as "Marlow", on the home screen.
    void signedUp() {
        // These keys stand in for the consent and sign-up windows that the first test clicks
        // through. They are stored before the home scene opens, so that it starts with them in
        // place.
        Preferences& keys = driver.engine().prefs;
        keys.setInt("VuzidoredoraConsent", 1);
        keys.setInt(key::kSignupDone, 1);
        keys.setString(key::kNickname, "Marlow");
        driver.open(scene_name::kHome);
        driver.frames(2);
    }

    /// The names on a board, read straight from the server.
    std::vector<std::string> board(const std::string& path, const std::string& orderBy) {
        // The callback fills the list, and a frame is run before the list is returned.
        std::vector<std::string> names;
        driver.net().database().reference(path).readFirst(100, orderBy, [&](const Snapshot& result) {
            for (const auto& record : result.children) names.push_back(record.text("userName"));
        });
        driver.frames();
        return names;
    }

    Driver driver;
};

// The order of the clicks is the order in which sign-up shows its windows, from consent to the
// last "Done". After the quiz the test visits the results, the day's board and the home screen.
TEST_F(MainRoad, ANewPlayerPicksANicknamePlaysTodaysQuizAndSeesARank) {
    driver.open(scene_name::kHome);
    driver.frames(2);
    driver.click("ACCEPT");
    driver.click("Get started");
    driver.click("textName");
    driver.type("Marlow");
    driver.click("SubmitBTN");
    driver.click("OK");
    driver.click("Got it");
    driver.click("Done");
    driver.frames();
    EXPECT_FALSE(driver.find("FirstSignup"));

    driver.click("QuillHarborBTN");
    driver.frames(2);
    EXPECT_EQ(driver.engine().scenes.activeName(), scene_name::kDailyQuiz);
    playThrough();
    const char* folder = std::getenv("QH_SHOTS");
    if (folder) driver.shot(std::string(folder) + "/quiz_end.png");
    // The first picture is taken as soon as the quiz is over; the results are looked for 2.5
    // seconds later.
    driver.wait(2.5);
    if (folder) driver.shot(std::string(folder) + "/quiz_results.png");
    ASSERT_TRUE(driver.find("CanvasVictory"));
    EXPECT_EQ(driver.item("TopBar/Title").text, "DAILY QUIZ RESULTS");
    EXPECT_EQ(driver.item("userRank").text, "RANK(D): 1");
    EXPECT_EQ(driver.item("monthlyRanktext").text, "RANK(M): 1");
    // The score depends on how the quiz was played, so the text is compared with the stored score
    // and not with a fixed number.
    EXPECT_EQ(driver.item("scoreText").text,
              "SCORE: " + formatN0(driver.engine().prefs.getFloat(key::kTodayResult.score)));

    driver.click("Day");
    driver.frames();
    if (folder) driver.shot(std::string(folder) + "/quiz_board.png");
    EXPECT_EQ(driver.item("LeaderBoardCard(Clone)/Cells/username").text, "Marlow");
    driver.click("ResultsBTN");
    driver.frames();
    driver.click("HomeBTN");
    driver.frames(2);
    EXPECT_EQ(driver.engine().scenes.activeName(), scene_name::kHome);

    // On the home screen the back key leaves the results before it leaves the app.
    driver.click("DailyQuizResultsBTN");
    // The board is opened from within the results, yet one press of Escape closes both, and the
    // second press quits.
    driver.click("Day");
    driver.key(Key::Escape);
    EXPECT_FALSE(driver.find("CanvasVictory"));
    EXPECT_FALSE(driver.hasQuit());
    driver.key(Key::Escape);
    EXPECT_TRUE(driver.hasQuit());
}

// The same two rank texts serve both quizzes: here they carry W and Y for the week and the year,
// where the daily quiz has D and M.
TEST_F(MainRoad, TheWeeklyQuizRanksTheWeekAndTheYear) {
    signedUp();
    driver.click("QuillHarborWeekQBTN");
    driver.frames(2);
    EXPECT_EQ(driver.engine().scenes.activeName(), scene_name::kWeeklyQuiz);
    playThrough();
    driver.wait(2.5);
    EXPECT_EQ(driver.item("TopBar/Title").text, "WEEKLY QUIZ RESULTS");
    EXPECT_EQ(driver.item("userRank").text, "RANK(W): 1");
    EXPECT_EQ(driver.item("monthlyRanktext").text, "RANK(Y): 1");
    driver.click("Year");
    driver.frames();
    EXPECT_EQ(driver.item("TopBar/Title").text, "WEEKLY(Y)-GLOBAL");
    EXPECT_EQ(driver.item("LeaderBoardCard(Clone)/Cells/username").text, "Marlow");
}

/// A daily quiz begun at 23:59:40 on 4 March and finished after midnight.
class DailyQuizAcrossMidnight : public MainRoad {
protected:
    // Twenty seconds before midnight, so that the wait of 25 seconds in the test ends on 5 March
    // at 00:00:05 or later.
    DailyQuizAcrossMidnight() : MainRoad(DateTime(2026, 3, 4, 23, 59, 40)) {}
};

TEST_F(DailyQuizAcrossMidnight, BelongsToTheDayOnWhichItBegan) {
    signedUp();
    driver.click("QuillHarborBTN");
    ASSERT_TRUE(waitFor([&] { return quiz() && quiz()->questionOpen(); }));
    driver.wait(25);
    playThrough();
    // Guards the premise: had the clock not passed midnight, the checks on the 4 March date would
    // prove nothing.
    ASSERT_GE(driver.engine().clock.now(), DateTime(2026, 3, 5));
    driver.wait(0.5);
    EXPECT_EQ(driver.item("ScoreTexts/QuizDate").text, "DATE: 2026-03-04");
    driver.wait(2.5);
    if (const char* folder = std::getenv("QH_SHOTS"))
        driver.shot(std::string(folder) + "/midnight_daily.png");
    EXPECT_EQ(driver.item("DatePlayed").text, "DATE: 2026-03-04");
    EXPECT_EQ(driver.item("userRank").text, "RANK(D): 1");
    EXPECT_EQ(driver.item("monthlyRanktext").text, "RANK(M): 1");
    EXPECT_EQ(driver.engine().prefs.getString(key::kDailyPlayedOn), "2026-03-04");
    // The score has to be on the board of the day the quiz began, and the empty board of 5 March
    // shows that it was not filed there too.
    EXPECT_THAT(board("DQ-2026-03-04/all", "userScoreDailySort"), testing::ElementsAre("Marlow"));
    EXPECT_THAT(board("DQ-2026-03-05/all", "userScoreDailySort"), testing::IsEmpty());

    // On 5 March its quiz is open, and 4 March's is yesterday's, played.
    driver.click("HomeBTN");
    driver.frames(2);
    EXPECT_TRUE(driver.item("QuillHarborBTN").pressable);
    EXPECT_FALSE(driver.item("DailyQuizResultsBTN").pressable);
    EXPECT_FALSE(driver.item("YesterdayQuizBTN").pressable);
    driver.click("YesterdayQuizResultsBTN");
    driver.wait(2);
    EXPECT_EQ(driver.item("TopBar/Title").text, "YESTERDAY'S RESULTS");
    EXPECT_EQ(driver.item("DatePlayed").text, "DATE: 2026-03-04");
    EXPECT_EQ(driver.item("userRank").text, "RANK(D): 1");
}

/// A weekly quiz begun on Thursday 31 December at 23:59:30, a week after one of 500 points.
class WeeklyQuizAcrossTheYearsEnd : public MainRoad {
protected:
    // The 25 seconds waited in the test reach 23:59:55 at the earliest, and playing the quiz takes
    // the clock into 2027, which the test asserts.
    WeeklyQuizAcrossTheYearsEnd() : MainRoad(DateTime(2026, 12, 31, 23, 59, 30)) {}
};

TEST_F(WeeklyQuizAcrossTheYearsEnd, CountsInTheWeekAndTheYearOnWhichItBegan) {
    // The stored state is that of a player who finished the week ending on Friday 25 December 2026
    // and has 500 points for the year. It is written before signedUp() opens the home scene.
    Preferences& keys = driver.engine().prefs;
    keys.setString(key::kYear, "2026");
    keys.setFloat(key::kYearlyScore, 500);
    keys.setInt(key::kNextWeekly, 20261225);
    keys.setInt(key::kWeekliesFinished, 1);
    signedUp();
    driver.click("QuillHarborWeekQBTN");
    ASSERT_TRUE(waitFor([&] { return quiz() && quiz()->questionOpen(); }));
    driver.wait(25);
    playThrough();
    ASSERT_GE(driver.engine().clock.now(), DateTime(2027, 1, 1));
    driver.wait(0.5);
    EXPECT_EQ(driver.item("ScoreTexts/QuizDate").text, "DATE: 2026-12-31");
    const float score = keys.getFloat(key::kWeekResult.score);
    // With a score of 0 the yearly total would stay at 500, and the sums below could not show that
    // the quiz was counted.
    ASSERT_GT(score, 0);
    // A week is named by the Friday that ends it, here 1 January 2027, while the year is the one
    // in which the quiz began. The week's id therefore starts with 2027 although its points go to
    // 2026.
    EXPECT_EQ(keys.getInt(key::kNextWeekly), 20270101);
    EXPECT_EQ(keys.getString(key::kYear), "2026");
    EXPECT_EQ(keys.getFloat(key::kYearlyScore), 500 + score);
    driver.wait(2.5);
    if (const char* folder = std::getenv("QH_SHOTS"))
        driver.shot(std::string(folder) + "/midnight_weekly.png");
    EXPECT_EQ(driver.item("monthlyScore").text, "YEARLY: " + formatN0(500 + score));
    EXPECT_EQ(driver.item("userRank").text, "RANK(W): 1");
    EXPECT_EQ(driver.item("monthlyRanktext").text, "RANK(Y): 1");
    EXPECT_THAT(board("WQ-20270101/all", "userScoreWeekQSort"), testing::ElementsAre("Marlow"));
    // The points are on the 2026 board alone; the 2027 one stays empty although the quiz ended in
    // that year.
    EXPECT_THAT(board("YQ-2026/all", "userScoreWeekQYearSort"), testing::ElementsAre("Marlow"));
    EXPECT_THAT(board("YQ-2027/all", "userScoreWeekQYearSort"), testing::IsEmpty());

    // Friday's new weekly quiz is open, and the week just played is last week's, with its board.
    driver.click("HomeBTN");
    driver.frames(2);
    EXPECT_TRUE(driver.item("QuillHarborWeekQBTN").pressable);
    EXPECT_FALSE(driver.item("WeekQQuizResultsBTN").pressable);
    driver.click("LastWeekQQuizResultsBTN");
    driver.wait(2);
    EXPECT_EQ(driver.item("DatePlayed").text, "DATE: LAST WEEK");
    // The score was read from the week's result before going home, and now has to appear as last
    // week's.
    EXPECT_EQ(driver.item("scoreText").text, "SCORE: " + formatN0(score));
    EXPECT_EQ(driver.item("userRank").text, "RANK(W): 1");
}

}  // namespace
}  // namespace qh::account
