#include "../../support/small_disk.h"
#include "quiz_fixture.h"

namespace qh::quiz {
namespace {

const Preferences::Values kTodaysQuiz{{"Isplayingtodaydailyquiz", 0}, {"QHistalking", 0}};

TEST_F(QuizPlay, ADailyQuizWonOnAFullDiskSaysItsResultIsNotSavedUntilSpaceIsFreed) {
    const SmallDisk disk(data.path());
    QH_NEEDS_SMALL_DISK(disk);
    publish(kToday, sampleSet());
    open("CS_Game", kTodaysQuiz);
    int told = 0;
    alerts().changed.subscribe(*driver, [&] {
        if (alerts().showing() && alerts().showing()->title == "Progress cannot be saved") ++told;
    });
    ASSERT_TRUE(waitFor([&] { return quiz().questionOpen(); }));
    answer(true);
    moveOn();
    // The disk fills during the second question: its answer is the first progress that is not written.
    disk.fill();
    answer(true);
    moveOn();
    ASSERT_NE(alerts().showing(), nullptr);
    EXPECT_EQ(told, 1);
    EXPECT_THAT(alerts().showing()->message, testing::HasSubstr("The disk is full"));
    // Under the notice the last question's time does not run out.
    ASSERT_TRUE(waitFor([&] { return quiz().questionOpen(); }));
    driver->wait(2 * 30);
    EXPECT_TRUE(quiz().questionOpen());
    driver->click("OK");
    answer(true);
    moveOn();
    driver->wait(1.5);
    ASSERT_TRUE(driver->find("VictoryCanvas/Card"));
    EXPECT_TRUE(driver->shows("Quiz complete"));
    EXPECT_FALSE(driver->shows("Your result is saved."));
    EXPECT_TRUE(driver->shows("Your result cannot be saved until some space is freed on the disk."));
    // Tried again and again, and told once.
    driver->wait(3 * Engine::kRetrySeconds);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(alerts().showing(), nullptr);
    EXPECT_TRUE(prefs().unsaved("LastDailyCorrectResult"));

    disk.free();
    driver->wait(Engine::kRetrySeconds + 0.5);
    EXPECT_TRUE(driver->shows("Your result is saved."));
    EXPECT_FALSE(prefs().unsaved());
    EXPECT_EQ(told, 1);

    // After a restart the day is played.
    driver.reset();
    startApp();
    driver->frames();
    EXPECT_EQ(prefs().getInt("LastDailyCorrectResult"), 3);
    EXPECT_EQ(prefs().getString("qhlastgameplay_time"), kToday);
    driver.reset();
}

}  // namespace
}  // namespace qh::quiz
