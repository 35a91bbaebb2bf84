/*
 * Checks what a finished, started or reopened quiz leaves in the preferences, and the arithmetic
 * behind scores, rankings and generated sums. Stored values are set up by hand, one rule function
 * is called with a fixed date, and the keys are read back, so nothing depends on today's date. For
 * daily quizzes a number picks the day: 0 is today's, 1 yesterday's and 2 the one before. The
 * question generator gets seeded chance, so its results repeat from run to run.
 */
#include <gmock/gmock.h>

#include "core/stored_keys.h"
#include "platform/base/files.h"
#include "platform/storage/preferences.h"
#include "quiz/rules/category_math.h"
#include "quiz/rules/quiz_results.h"
#include "quiz/rules/quiz_round.h"

namespace qh::quiz {
namespace {

class QuizResults : public testing::Test {
protected:
    TemporaryFolder folder;
    // Must stay below folder: members are built in order and destroyed in reverse, so the folder
    // exists before the store opens and outlives it.
    Preferences store{folder.path() / "prefs.db"};
};

TEST_F(QuizResults, ADailyWinKeepsTheDaysResultAndAddsToEveryTotal) {
    store.setFloat(key::kLifetimeScore, 1000);
    store.setString(key::kMonth, "202003");
    store.setString(key::kMonthYesterday, "202003");
    store.setFloat(key::kMonthlyScore, 200);
    // The result holds right answers, questions and score. The score of 650 joins both running
    // totals: 200 + 650 = 850 for the month and 1000 + 650 = 1650 for the lifetime.
    keepDailyResult(store, DateTime(2020, 3, 6), 0, {7, 10, 650});
    EXPECT_EQ(store.getInt("LastDailyCorrectResult"), 7);
    EXPECT_EQ(store.getInt("LastDailyTotalQuestions"), 10);
    EXPECT_EQ(store.getFloat("QHDailyScore"), 650);
    EXPECT_EQ(store.getString(key::kDailyPlayedOn), "2020-03-06");
    EXPECT_EQ(store.getFloat(key::kMonthlyScore), 850);
    EXPECT_EQ(store.getFloat(key::kLifetimeScore), 1650);

    // The date is still the current day, and the 1 shifts the result to 5 March and to yesterday's
    // keys. Today's result has to survive this.
    keepDailyResult(store, DateTime(2020, 3, 6), 1, {2, 3, 100});
    EXPECT_EQ(store.getInt("YesterdayLastDailyCorrectResult"), 2);
    EXPECT_EQ(store.getString(key::kYesterdayPlayedOn), "2020-03-05");
    EXPECT_EQ(store.getInt("LastDailyCorrectResult"), 7);

    // A quiz two days back has no result keys of its own to fill, so it must not touch today's,
    // but it still counts: 1650 + 100 + 50 = 1800.
    keepDailyResult(store, DateTime(2020, 3, 6), 2, {1, 1, 50});
    EXPECT_EQ(store.getFloat(key::kLifetimeScore), 1800);
    EXPECT_EQ(store.getInt("LastDailyCorrectResult"), 7);
}

TEST_F(QuizResults, ADailyScoreCountsInTheMonthOfItsQuizsOwnDayAlone) {
    struct Case {
        const char* what;
        /// The stored month and total, then yesterday's month and total, before the quiz.
        const char* month;
        float total;
        const char* monthYesterday;
        float totalYesterday;
        // This is the current day as passed to keepDailyResult. With playing at 1 the score
        // belongs to the day before it, which on the first falls in the previous month.
        DateTime quizDay;
        int playing;
        /// This month's and yesterday's month's keys after a score of 100.
        const char* monthAfter;
        float totalAfter;
        const char* monthYesterdayAfter;
        float totalYesterdayAfter;
    };
    // On 1 April yesterday's quiz is March's, so its 100 makes 900 + 100 = 1000 there while April
    // starts at 0. If the stored yesterday is still February, March's 900 first moves over and
    // replaces the 40. From the second on, both days share a month and both totals must agree: 100
    // + 100 = 200. After a longer gap the old totals are dropped and both begin again with the new
    // score.
    const Case cases[] = {
        {"today's on the first", "202003", 900, "202003", 900, DateTime(2020, 4, 1), 0,  //
         "202004", 100, "202003", 900},
        {"yesterday's on the first", "202003", 900, "202003", 900, DateTime(2020, 4, 1), 1,  //
         "202004", 0, "202003", 1000},
        {"the first, after a first day of March", "202003", 900, "202002", 40, DateTime(2020, 4, 1), 1,
         "202004", 0, "202003", 1000},
        {"the second", "202004", 100, "202003", 900, DateTime(2020, 4, 2), 0,  //
         "202004", 200, "202004", 200},
        {"yesterday's on the second", "202004", 100, "202003", 900, DateTime(2020, 4, 2), 1,  //
         "202004", 200, "202004", 200},
        {"a month later", "202001", 700, "202001", 700, DateTime(2020, 4, 2), 0,  //
         "202004", 100, "202004", 100},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // All four keys are rewritten for each case, so no case inherits months or totals from the
        // one before.
        store.setString(key::kMonth, each.month);
        store.setFloat(key::kMonthlyScore, each.total);
        store.setString(key::kMonthYesterday, each.monthYesterday);
        store.setFloat(key::kMonthlyScoreYesterday, each.totalYesterday);
        keepDailyResult(store, each.quizDay, each.playing, {1, 1, 100});
        EXPECT_EQ(store.getString(key::kMonth), each.monthAfter);
        EXPECT_EQ(store.getFloat(key::kMonthlyScore), each.totalAfter);
        EXPECT_EQ(store.getString(key::kMonthYesterday), each.monthYesterdayAfter);
        EXPECT_EQ(store.getFloat(key::kMonthlyScoreYesterday), each.totalYesterdayAfter);
    }
}

TEST_F(QuizResults, WeeklyWinsCloseTheQuizUntilTheNextFridayAndKeepLastWeeks) {
    // 6 March 2020 is itself a Friday and leads to the one a week later, not to itself. The
    // Thursday before leads to the very next day. The day comes back as one number, year first,
    // and the last case crosses into a new year.
    EXPECT_EQ(nextWeeklyQuizDay(DateTime(2020, 3, 6)), 20200313);
    EXPECT_EQ(nextWeeklyQuizDay(DateTime(2020, 3, 5)), 20200306);
    EXPECT_EQ(nextWeeklyQuizDay(DateTime(2020, 3, 8)), 20200313);
    EXPECT_EQ(nextWeeklyQuizDay(DateTime(2020, 12, 31)), 20210101);

    // An old year is stored so that the first win of 2020 has to start the yearly total afresh.
    // The four scores then give 100 + 200 + 300 + 400 = 1000, without the 5000.
    store.setString(key::kYear, "2019");
    store.setFloat(key::kYearlyScore, 5000);
    // Plays on four Fridays in a row, 6, 13, 20 and 27 March. The last win scores 400, and the one
    // before it, with 300 points and 2 right answers, must have moved to the keys for last week.
    for (int week = 0; week < 4; ++week) {
        keepWeeklyResult(store, DateTime(2020, 3, 6 + 7 * week),
                         {week, 5, 100.0f * static_cast<float>(week + 1)});
    }
    EXPECT_EQ(store.getInt(key::kWeekliesFinished), 3);
    EXPECT_EQ(store.getInt(key::kNextWeekly), 20200403);
    EXPECT_EQ(store.getInt(key::kPreviousWeekly), 20200327);
    EXPECT_EQ(store.getFloat("QHWeekQScore"), 400);
    EXPECT_EQ(store.getFloat("LastQHWeekQScore"), 300);
    EXPECT_EQ(store.getInt("LastWeekQCorrectResult"), 2);
    EXPECT_EQ(store.getFloat(key::kYearlyScore), 1000);
    EXPECT_EQ(store.getFloat(key::kLifetimeWeeklyScore), 1000);
}

TEST_F(QuizResults, StartingADailyQuizClosesItAndLeavesNoEarlierResultAsItsOwn) {
    store.setString(key::kDailyPlayedOn, "2020-03-05");
    store.setInt("LastDailyCorrectResult", 8);
    store.setFloat("QHDailyScore", 700);
    // The day is marked as played at the start, before there is a result. Yesterday's 8 right
    // answers and 700 points move to yesterday's keys, and today's score returns to 0, so an
    // unfinished quiz cannot show the old score. The hour is not part of the stored date.
    startDailyQuiz(store, DateTime(2020, 3, 6, 9), 0);
    EXPECT_EQ(store.getString(key::kToday), "2020-03-06");
    EXPECT_EQ(store.getString(key::kDailyPlayedOn), "2020-03-06");
    EXPECT_EQ(store.getFloat("QHDailyScore"), 0);
    EXPECT_EQ(store.getFloat("YesterdayDailyScore"), 700);
    EXPECT_EQ(store.getInt("YesterdayLastDailyCorrectResult"), 8);

    // This score was left from a quiz on 1 February. Starting yesterday's quiz must clear it, or
    // it would pass for the result of 5 March.
    store.setFloat("YesterdayDailyScore", 300);
    store.setString(key::kYesterdayPlayedOn, "2020-02-01");
    startDailyQuiz(store, DateTime(2020, 3, 6, 9), 1);
    EXPECT_EQ(store.getString(key::kYesterdayPlayedOn), "2020-03-05");
    EXPECT_EQ(store.getFloat("YesterdayDailyScore"), 0);

    // Reopening stores a date that no real day can equal. The 1 limits this to yesterday's quiz,
    // so today's mark stays. The weekly quiz is reopened by setting its next day to 0.
    reopenQuiz(store, QuizKind::Daily, 1);
    EXPECT_EQ(store.getString(key::kYesterdayPlayedOn), "0000-00-00");
    EXPECT_EQ(store.getString(key::kDailyPlayedOn), "2020-03-06");
    store.setInt(key::kNextWeekly, 20200313);
    reopenQuiz(store, QuizKind::Weekly, 0);
    EXPECT_EQ(store.getInt(key::kNextWeekly), 0);
}

TEST_F(QuizResults, BestScoresAndTheirTexts) {
    EXPECT_EQ(keepHighScore(store, "CS_Game", 300), 300);
    // A lower score changes nothing, and the call returns the best so far, not the score it was
    // given.
    EXPECT_EQ(keepHighScore(store, "CS_Game", 200), 300);
    EXPECT_EQ(store.getFloat("CS_GameHighScore"), 300);
    EXPECT_EQ(scoreText(1234), "1,234");
    EXPECT_EQ(scoreText(1234567), "1,234,567");
    EXPECT_EQ(scoreText(999), "999");

    // Three players tie at 40, and Cy with 10 is left out of the sentence. With a player count of
    // 1 the rest of the list is ignored, so Ann wins alone although others have the same score.
    const std::vector<Player> players{{"Ann", 40}, {"Bo", 40}, {"Cy", 10}, {"Di", 40}};
    EXPECT_EQ(rankingText(players, 4), "It's a draw between Di, Bo, and Ann, each with 40 points!");
    EXPECT_EQ(rankingText(players, 1), "Ann wins with 40 points!");
}

TEST(CategoryMath, LevelsBringNewOperationsBiggerNumbersAndBonuses) {
    // The seed is fixed because the checks below need particular kinds of question to turn up,
    // such as a later subtraction.
    Random chance(3);
    const auto questions = createMathQuestions({}, chance);
    ASSERT_EQ(questions.size(), 100u);
    bool laterSubtraction = false;
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const auto& question = questions[i];
        ASSERT_EQ(question.answers.size(), 4u);
        // The generator puts the right answer first, and the division check below relies on that
        // position too.
        EXPECT_TRUE(question.answers[0].isCorrect);
        // The first nine questions are additions of numbers from 1 to 8. Subtraction has to appear
        // at some point after them, and the multiplication sign may not appear among the first
        // nineteen.
        if (i < 9) {
            EXPECT_THAT(question.question, testing::MatchesRegex("[1-8] \\+ [1-8]")) << i;
        }
        if (i >= 9 && question.question.find(" - ") != std::string::npos) laterSubtraction = true;
        if (i < 19) {
            EXPECT_EQ(question.question.find("\u00D7"), std::string::npos);
        }
    }
    EXPECT_TRUE(laterSubtraction);
    EXPECT_EQ(questions[95].bonus, 1000);
    EXPECT_EQ(questions[95].time, 23);

    Random divisions(1);
    const auto sums =
        createMathQuestions({.totalLevels = 1, .questionsPerLevel = 40, .useDivisionAtLevel = 1}, divisions);
    // Numbers are shown without padding zeros, so a whole result such as 7 has no decimal point.
    EXPECT_EQ(numberText(2.33), "2.33");
    EXPECT_EQ(numberText(-1.67), "-1.67");
    EXPECT_EQ(numberText(7), "7");
    EXPECT_EQ(numberText(0.5), "0.5");
    for (const auto& question : sums) {
        // 7 / 3 is 2.333…, so the right answer is offered rounded to two places. The sums are
        // drawn by chance, so the check applies wherever this one comes up.
        if (question.question == "7 \u00F7 3") {
            EXPECT_EQ(question.answers[0].answer, "2.33");
        }
    }
}

}  // namespace
}  // namespace qh::quiz
