/*
 * Plays the category challenge through its screens, by the grid and by the wheel, and checks which
 * categories open, what a win or a loss stores and what is read aloud. Each test opens the scene
 * with chosen preferences, clicks its way to a category and then answers through playThrough, or
 * through answer and moveOn. A won category is kept as 1 under its name followed by "Completed".
 * That value decides what the grid and the menu's caption offer next, so the tests preset it to
 * reach a later state.
 */
#include <set>

#include "quiz/play/category_choosers.h"
#include "quiz_fixture.h"

namespace qh::quiz {
namespace {

TEST_F(QuizPlay, TheGridOpensEachCategoryOnceTheOneBeforeItIsWon) {
    open("CS_GameCategoryChallenge");
    EXPECT_TRUE(driver->shows("Spin the wheel"));
    driver->click("Categories");
    EXPECT_EQ(driver->item("CategoryGrid/History/Text").text, "History");
    EXPECT_EQ(driver->item("CategoryGrid/Myths/Text").text, "Must complete previous category");
    // A closed category ignores the click: the grid is still there afterwards.
    driver->click("Myths");
    EXPECT_TRUE(driver->find("GridChooser"));
    for (const auto& item : driver->screen()) EXPECT_FALSE(item.overflows) << item.path;

    driver->click("History");
    EXPECT_FALSE(driver->find("GridChooser"));
    EXPECT_EQ(quiz().whichTimer(), 15);
    ASSERT_TRUE(waitFor([&] { return quiz().questionOpen(); }));
    EXPECT_EQ(driver->item("TopBar/Title").text, "History");
    // Ten at most, until the tiers won have passed over questions that can no longer come.
    EXPECT_TRUE(driver->find("Tab10"));
    playThrough([](int) { return true; });
    EXPECT_TRUE(driver->shows("Category won!"));
    // Stored as soon as the panel shows, before the player moves on, and read again by the grid
    // further down to open Myths.
    EXPECT_EQ(prefs().getInt("HistoryCompleted"), 1);
    // Two right answers in each tier of four, with ten questions at most: a tab for each of the eight.
    EXPECT_EQ(quiz().round().correctAnswers(), 8);
    EXPECT_TRUE(driver->find("Tab8"));
    EXPECT_FALSE(driver->find("Tab9"));
    if (const char* folder = std::getenv("QH_SHOTS")) driver->shot(std::string(folder) + "/trivia_won.png");

    driver->click("Next category");
    driver->wait(0.2);
    EXPECT_TRUE(driver->find("GridChooser"));
    EXPECT_EQ(driver->item("CategoryGrid/Myths/Text").text, "Myths");
    EXPECT_EQ(driver->item("CategoryGrid/Words/Text").text, "Must complete previous category");
}

TEST_F(QuizPlay, TheMenuSaysWhichWinOpensTheNextCategory) {
    struct Case {
        std::vector<const char*> won;
        const char* caption;
    };
    const Case cases[] = {
        {{}, "0 of 7 won. Win History to open Myths."},
        // The first three are open from the start: winning one of the others opens nothing.
        {{"Animals", "Food"}, "2 of 7 won. Win History to open Myths."},
        {{"History"}, "1 of 7 won. Win Myths to open Space."},
        {{"Animals", "Food", "History", "Myths", "Space", "Words"}, "6 of 7 won. Every category is open."},
    };
    for (const Case& each : cases) {
        Preferences::Values keys;
        // Sets all seven to 0 first, since preferences stay from one case to the next and an
        // earlier win would otherwise be counted again.
        for (const char* name : {"Animals", "Food", "History", "Myths", "Space", "Words", "Arithmetic"})
            keys[std::string(name) + "Completed"] = 0;
        for (const char* name : each.won) keys[std::string(name) + "Completed"] = 1;
        open("CS_GameCategoryChallenge", keys);
        EXPECT_EQ(driver->item("Categories/Caption").text, each.caption);
        for (const Vec2 size : {Vec2{540, 960}, Vec2{360, 800}, Vec2{960, 540}}) {
            driver->resize(size);
            driver->frames(2);
            EXPECT_FALSE(driver->item("Categories/Caption").overflows) << size.x;
        }
        driver->resize({540, 960});
    }
}

TEST_F(QuizPlay, TheWheelPlaysThreeCategoriesInARowToTheFinalPanel) {
    open("CS_GameCategoryChallenge");
    driver->click("Spin the wheel");
    auto* selector = scenes().active().findComponent<KVRCategorySelector>();
    ASSERT_NE(selector, nullptr);
    EXPECT_FLOAT_EQ(selector->sliceSize(), 1.0f / 7);
    // A whole number of degrees: 360 / 7 is 51.4, given as 51.
    EXPECT_EQ(selector->sliceAngle(), 51);
    std::vector<std::string> played;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        driver->wait(1.5);
        EXPECT_TRUE(driver->shows("Round " + std::to_string(round) + " of 3"));
        driver->click("Play this category");
        // Read while the category is being played; the next spin replaces it.
        played.push_back(quiz().currentCategory());
        playThrough([](int) { return true; });
        // The third win leads to the final panel, which has no next category to go to.
        if (round < 3) {
            EXPECT_TRUE(driver->shows("Category won!"));
            driver->click("Next category");
        }
    }
    EXPECT_TRUE(driver->shows("Challenge complete!"));
    // A set drops duplicates, so three names remain only if the wheel did not pick the same
    // category twice.
    EXPECT_EQ(std::set<std::string>(played.begin(), played.end()).size(), 3u);
    for (const auto& name : played) EXPECT_EQ(prefs().getInt(name + "Completed"), 1) << name;
    driver->click("Play again");
    driver->wait(0.2);
    EXPECT_TRUE(driver->shows("Spin the wheel"));
}

TEST_F(QuizPlay, AChallengeLostToMistakesOffersAnotherTry) {
    // The preset win of Words is what opens Arithmetic in the grid.
    open("CS_GameCategoryChallenge", {{"WordsCompleted", 1}});
    driver->click("Categories");
    driver->click("Arithmetic");
    playThrough([](int) { return false; });
    EXPECT_TRUE(driver->shows("Out of lives"));
    // Three mistakes end a challenge, where the daily quiz allows five.
    EXPECT_EQ(quiz().round().wrongAnswers(), 3);
    EXPECT_EQ(prefs().getInt("ArithmeticCompleted"), 0);
    driver->click("Try again");
    driver->wait(0.2);
    EXPECT_TRUE(driver->find("GridChooser"));
}

// Seven questions are played, so that the reading is seen to stop at the sixth and to come back at
// the seventh.
TEST_F(QuizPlay, EverySixthQuestionOfTheChallengeIsLeftUnread) {
    open("CS_GameCategoryChallenge", {{"ZedaziziroroRerar", 0}, {"QHistalking", 0}});
    driver->click("Categories");
    driver->click("Animals");
    std::vector<bool> read;
    ASSERT_TRUE(waitFor([&] { return quiz().questionOpen(); }));
    for (int question = 0; question < 7 && !quiz().isGameOver(); ++question) {
        const std::string text = quiz().shownQuestion()->question;
        // Taking the effects empties them, so the speech found here belongs to the current
        // question and not to an earlier one.
        const auto spoken = driver->takeEffects().speech;
        read.push_back(std::ranges::find(spoken, text) != spoken.end());
        answer(true);
        moveOn();
    }
    EXPECT_THAT(read, testing::ElementsAre(true, true, true, true, true, false, true));
}

}  // namespace
}  // namespace qh::quiz
