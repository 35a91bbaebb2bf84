#include <gtest/gtest.h>

#include <limits>

#include "games/solitaire/rules/saved_game.h"
#include "games/solitaire/rules/score.h"
#include "mutation/mutation.h"
#include "saved_game_sample.h"

namespace qh::solitaire::rules {
namespace {

TEST(SolitaireMutations, DamagedSavedGamesAreRefusedOrRestoreWhole) {
    Table table;
    const UndoData data = savedAfterOneTurn(table, 5);
    for (const auto& text : mutation::variants(toJson(data), 11, 300)) {
        const auto read = parseSavedGame(text);
        if (!read) continue;
        for (const auto& state : read->States) {
            Table resumed;
            restore(resumed, state);
            EXPECT_TRUE(resumed.isWhole()) << text;
        }
    }
}

TEST(SolitaireMutations, StoredStatisticsOfAnyValueCountOnWithoutOverflow) {
    constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
    std::vector<std::string> texts = mutation::variants("5/300/60/5/2/120/900/450/40/30", 17, 200);
    const auto most = std::to_string(kMost);
    std::string full;
    for (int i = 0; i < 10; ++i) full += (i ? "/" : "") + most;
    texts.push_back(full);
    for (const auto& text : texts) {
        StatisticsRecord record = StatisticsRecord::parse(text);
        for (const std::int64_t amount : {std::int64_t(1), kMost}) {
            StatisticsRecord::add(record._gameTimeAmount, 1);
            record.PlayedGames();
            record.Moves();
            record.PlayedGamesTime(amount);
            record.AverageTime();
            record.IncreaseScore(amount);
            record.IncreaseWonGames();
            record.AverageScore();
            record.BestTime(amount);
            record.BestMoves(amount);
        }
        EXPECT_GE(record._playedGamesAmount, 1) << text;
        EXPECT_GE(record._averageScoreAmount, 0) << text;
        EXPECT_EQ(StatisticsRecord::parse(record.format()), record) << text;
        longTimeText(record._timeForAllPlayedGames);
    }
}

}  // namespace
}  // namespace qh::solitaire::rules
