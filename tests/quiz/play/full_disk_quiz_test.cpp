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
    playThrough([&](int number) {
        // The disk fills while the last question is asked.
        if (number == 2) disk.fill();
        return true;
    });
    ASSERT_TRUE(driver->find("VictoryCanvas/Card"));
    EXPECT_TRUE(driver->shows("Quiz complete"));
    EXPECT_FALSE(driver->shows("Your result is saved."));
    EXPECT_TRUE(driver->shows("Your result cannot be saved until some space is freed on the disk."));
    ASSERT_NE(alerts().showing(), nullptr) << told << driver->shows("Quiz complete");
    EXPECT_THAT(alerts().showing()->message, testing::HasSubstr("The disk is full"));
    driver->click("OK");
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
