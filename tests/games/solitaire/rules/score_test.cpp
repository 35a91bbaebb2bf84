#include <gtest/gtest.h>

#include "games/solitaire/rules/score.h"

namespace qh::solitaire::rules {
namespace {

TEST(SolitaireScore, AddsTheTimeBonusAndNeverFallsBelowZero) {
    EXPECT_EQ(finalScore(80, 125), 4880);
    EXPECT_EQ(finalScore(80, 0), 80);
    EXPECT_EQ(addScore(20, SCORE_OVER_THIRTY_SECONDS_DECREASE), 0);
    EXPECT_EQ(addScore(50, SCORE_OVER_THIRTY_SECONDS_DECREASE), 20);
}

TEST(SolitaireScore, ShowsTimes) {
    EXPECT_EQ(clockText(65), "01:05");
    EXPECT_EQ(clockText(3600), "00:00");
    EXPECT_EQ(longTimeText(3725), "01:02:05");
    EXPECT_EQ(longTimeText(90000), "25:00:00");
}

TEST(SolitaireStatistics, KeepBestsAndAveragesAndReadDamageAsZeros) {
    StatisticsRecord record = StatisticsRecord::parse("0/0/0/2/0/0/0/0/0/0");
    record.PlayedGamesTime(200);
    record.AverageTime();
    record.IncreaseScore(3150);
    record.IncreaseWonGames();
    record.BestTime(200);
    record.BestMoves(150);
    EXPECT_EQ(record.format(), "0/200/100/2/1/0/3150/0/200/150");
    record.BestTime(250);
    EXPECT_EQ(record._bestGameTime, 200);
    record.BestTime(180);
    EXPECT_EQ(record._bestGameTime, 180);
    record.AverageScore();
    EXPECT_EQ(record._averageScoreAmount, 3150);
    EXPECT_EQ(StatisticsRecord::parse(record.format()), record);
    for (const char* bad :
         {"", "1/2/3", "a/0/0/0/0/0/0/0/0/0", "0/0/0/0/0/0/0/0/0/0/0", "1 /0/0/0/0/0/0/0/0/x"})
        EXPECT_EQ(StatisticsRecord::parse(bad), StatisticsRecord{}) << bad;
}

}  // namespace
}  // namespace qh::solitaire::rules
