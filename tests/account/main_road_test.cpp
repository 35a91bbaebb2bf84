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
    quiz::KVRGameController* quiz() {
        driver.engine();
        return scenes().active().findComponent<quiz::KVRGameController>();
    }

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
            ASSERT_LT(number, 200);
            const auto* question = quiz()->shownQuestion();
            ASSERT_NE(question, nullptr);
            for (std::size_t slot = 0; slot < question->answers.size(); ++slot) {
                if (question->answers[slot].isCorrect) {
                    driver.click("Answer" + std::to_string(slot + 1));
                    break;
                }
            }
            waitFor(
                [&] {
                    return quiz()->isGameOver() || driver.find("ButtonContinue") || quiz()->questionOpen();
                },
                3);
            if (driver.find("ButtonContinue")) driver.click("ButtonContinue");
            waitFor([&] { return quiz()->isGameOver() || quiz()->questionOpen(); });
        }
    }

    Driver driver{{.now = DateTime(2026, 12, 29, 10)}};
};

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
    driver.wait(2.5);
    if (folder) driver.shot(std::string(folder) + "/quiz_results.png");
    ASSERT_TRUE(driver.find("CanvasVictory"));
    EXPECT_EQ(driver.item("TopBar/Title").text, "DAILY QUIZ RESULTS");
    EXPECT_EQ(driver.item("userRank").text, "RANK(D): 1");
    EXPECT_EQ(driver.item("monthlyRanktext").text, "RANK(M): 1");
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
    driver.click("Day");
    driver.key(Key::Escape);
    EXPECT_FALSE(driver.find("CanvasVictory"));
    EXPECT_FALSE(driver.hasQuit());
    driver.key(Key::Escape);
    EXPECT_TRUE(driver.hasQuit());
}

TEST_F(MainRoad, TheWeeklyQuizRanksTheWeekAndTheYear) {
    Preferences& keys = driver.engine().prefs;
    keys.setInt("VuzidoredoraConsent", 1);
    keys.setInt(key::kSignupDone, 1);
    keys.setString(key::kNickname, "Marlow");
    driver.open(scene_name::kHome);
    driver.frames(2);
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

}  // namespace
}  // namespace qh::account
