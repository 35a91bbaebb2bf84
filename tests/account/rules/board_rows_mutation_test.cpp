/*
 * Feeds damaged variants of a server answer through parseSnapshot and fillBoard. Each text either
 * fails to parse and yields no records, or fills every kind of board with well-formed rows. The
 * checks hold for any input and do not depend on which damage was done.
 */
#include <gtest/gtest.h>

#include "account/rules/boards.h"
#include "mutation/mutation.h"
#include "platform/net/snapshot.h"

namespace qh::account {
namespace {

TEST(BoardRowsMutations, DamagedServerAnswersFillBoardsOrFail) {
    const std::string good =
        R"([{"key":"p1","value":{"QHLeaderBoardName":"Ada","playerScoreDailyCurrent":-950,)"
        R"("playerScoreMonthCurrent":-12000.5}},{"key":"p2","value":{"QHLeaderBoardName":"Bo",)"
        R"("playerScoreDailyCurrent":-700,"playerScoreWeekQCurrent":-3}},{"key":"me","value":{}}])";
    auto texts = mutation::variants(good, 37, 400);
    // Adds scores at the edge of what numbers can hold: 1e308, and plus and minus 2^64 - 1, which
    // do not fit a signed 64-bit integer.
    texts.push_back(R"([{"key":"p","value":{"playerScoreDailyCurrent":1e308}},{"key":"q","value":)"
                    R"({"playerScoreDailyCurrent":-18446744073709551615}},{"key":"r","value":)"
                    R"({"playerScoreDailyCurrent":18446744073709551615}}])");
    for (const auto& text : texts) {
        const Snapshot snapshot = parseSnapshot(text);
        if (!snapshot.ok()) {
            EXPECT_TRUE(snapshot.children.empty()) << text;
            continue;
        }
        for (const Board board : kAllBoards) {
            // Boards of any period but the day read the monthly field. In the undamaged text "p2"
            // lacks it and "me" has no fields, so missing names and scores are covered too.
            const std::string field =
                traits(board).period == Period::Day ? "playerScoreDailyCurrent" : "playerScoreMonthCurrent";
            std::vector<Entry> entries;
            for (const DatabaseRecord& record : snapshot.children)
                entries.push_back({record.key, record.text("QHLeaderBoardName"), record.number(field)});
            const FilledBoard filled = fillBoard(board, entries, "me");
            // Rows may be left out but not invented, and each one needs a rank from 1 up and a
            // score text.
            EXPECT_LE(filled.rows.size(), entries.size()) << text;
            for (const BoardRow& row : filled.rows) {
                EXPECT_GE(row.rank, 1) << text;
                EXPECT_FALSE(row.score.empty()) << text;
            }
        }
    }
}

}  // namespace
}  // namespace qh::account
