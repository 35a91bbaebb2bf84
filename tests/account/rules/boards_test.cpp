/*
 * Checks the rules behind the score boards: which board a mode and slot select, which node, sort
 * key and length it is read with, and how the entries that come back turn into rows and a rank
 * line. The query tests flip flags on copies of one set of keys. The fill tests build their lists
 * with a helper whose values are negative, so that ascending order puts the best score first. The
 * last two tests cover reading large numbers from a snapshot and showing a score.
 */
#include <gmock/gmock.h>

#include "account/rules/boards.h"
#include "platform/net/snapshot.h"

namespace qh::account {
namespace {

// The periods have distinct values here, so a query that picks the wrong key shows up in its path:
// a weekly board reads 20300201, or 20300125 once lastWeek is set.
const BoardKeys kKeys{.ids = {.dayPlayed = "2030-01-31",
                              .yesterdayPlayed = "2030-01-30",
                              .month = "203001",
                              .monthYesterday = "203012",
                              .year = "2030",
                              .nextWeekly = 20300201},
                      .previousWeekly = 20300125};

TEST(BoardQuery, ReadsTheNodeAndLengthOfEachBoard) {
    struct Case {
        Board board;
        BoardKeys keys;
        const char* path;
        const char* orderBy;
        int limit;
    };
    BoardKeys yesterday = kKeys;
    yesterday.yesterday = true;
    BoardKeys lastWeek = kKeys;
    lastWeek.lastWeek = true;
    // The yesterday flag moves the global month to 203012 but leaves the friends' month at 203001.
    // The yearly global board and the daily friends board are read with 52 entries, the others
    // here with 50.
    const Case cases[] = {
        {Board::GlobalDaily, kKeys, "DQ-2030-01-31/all", "userScoreDailySort", 50},
        {Board::GlobalDaily, yesterday, "DQ-2030-01-30/all", "userScoreDailySort", 50},
        {Board::GlobalMonthly, yesterday, "MQ-203012/all", "userScoreMonthlySort", 50},
        {Board::GlobalWeekly, lastWeek, "WQ-20300125/all", "userScoreWeekQSort", 50},
        {Board::GlobalYearly, kKeys, "YQ-2030/all", "userScoreWeekQYearSort", 52},
        {Board::FriendDaily, yesterday, "DQ-2030-01-30/chess", "userScoreDailySort", 52},
        {Board::FriendMonthly, yesterday, "MQ-203001/chess", "userScoreMonthlySort", 50},
        {Board::FriendWeekly, kKeys, "WQ-20300201/chess", "userScoreWeekQSort", 50},
        {Board::FriendYearly, kKeys, "YQ-2030/chess", "userScoreWeekQYearSort", 50},
    };
    for (const auto& [board, keys, path, orderBy, limit] : cases) {
        const auto query = boardQuery(board, keys, "chess");
        ASSERT_TRUE(query) << path;
        EXPECT_EQ(query->path, path);
        EXPECT_EQ(query->orderBy, orderBy);
        EXPECT_EQ(query->limit, limit) << path;
    }
    // Called without a group, a friends board has no node to read, so there is no query at all.
    EXPECT_EQ(boardQuery(Board::FriendDaily, kKeys), std::nullopt);
}

TEST(BoardChoice, MapsModeAndSlotToTheBoard) {
    EXPECT_EQ(boardFor(false, true, true), Board::GlobalWeekly);
    EXPECT_EQ(boardFor(true, false, false), Board::FriendMonthly);
    EXPECT_EQ(boardFor(true, true, false), Board::FriendYearly);
    // Feeds each board's own traits back through boardFor. The third flag picks the shorter
    // period: day or week when true, month or year when false.
    for (const Board board : kAllBoards) {
        EXPECT_EQ(boardFor(traits(board).friends, isWeeklyBoard(board), isDaySlot(board)), board);
        EXPECT_EQ(counterpart(counterpart(board)), board);
    }
}

// Entry 1 holds -999, which is shown as 999, and entry 52 holds -948, so the list is already in
// board order.
std::vector<Entry> entries(int count, const std::string& ownKey, int ownAt) {
    std::vector<Entry> list;
    for (int i = 1; i <= count; ++i) {
        list.push_back({i == ownAt ? ownKey : "p" + std::to_string(i), "n" + std::to_string(i), -1000.0 + i});
    }
    return list;
}

TEST(FillBoard, RanksThePlayerOnGlobalBoardsOnly) {
    EXPECT_EQ(fillBoard(Board::GlobalWeekly, {}, "me").rankText, "RANK(W): Not Top 50 ");
    EXPECT_EQ(fillBoard(Board::GlobalYearly, {}, "me").rankText, "RANK(Y): Not Top 50");

    const auto yearly = fillBoard(Board::GlobalYearly, entries(52, "me", 52), "me");
    ASSERT_EQ(yearly.rows.size(), 52u);
    EXPECT_EQ(yearly.rankText, "RANK(Y): 52");
    EXPECT_TRUE(yearly.rows[51].own);
    EXPECT_EQ(yearly.rows[0].score, "999");

    const auto daily = fillBoard(Board::GlobalDaily, entries(3, "me", 2), "me");
    EXPECT_EQ(daily.rankText, "RANK(D): 2");
    const auto friends = fillBoard(Board::FriendDaily, entries(3, "me", 2), "me");
    EXPECT_TRUE(friends.rows[1].own);
    EXPECT_EQ(friends.rankText, "");
    EXPECT_FALSE(fillBoard(Board::GlobalDaily, entries(3, "me", 2), "").rows[1].own);
}

TEST(FillBoard, ListsNoMoreThanTheBoardHoldsWhateverTheServerSends) {
    // The player stands at place 51, one past the fifty rows of the daily board, and so counts as
    // unranked.
    const auto daily = fillBoard(Board::GlobalDaily, entries(40'000, "me", 51), "me");
    EXPECT_EQ(daily.rows.size(), 50u);
    EXPECT_EQ(daily.rankText, "RANK(D): Not Top 50 ");
    EXPECT_EQ(fillBoard(Board::GlobalYearly, entries(53, "me", 53), "me").rows.size(), 52u);
    EXPECT_EQ(fillBoard(Board::FriendMonthly, entries(51, "me", 1), "me").rows.size(), 50u);
}

TEST(FillBoard, EndsAtAnEntryWithoutANumber) {
    auto list = entries(4, "me", 4);
    list[2].sortValue.reset();
    // Filling stops at the third entry, so the player at place 4 is not reached and gets no rank,
    // although that entry has a number.
    const auto filled = fillBoard(Board::GlobalDaily, list, "me");
    EXPECT_EQ(filled.rows.size(), 2u);
    EXPECT_TRUE(filled.badData);
    EXPECT_EQ(filled.rankText, "RANK(D): Not Top 50 ");
}

TEST(BoardRecords, KeepTheSizeAndSignOfAWholeNumberTooLargeForSixtyFourBits) {
    const Snapshot read =
        parseSnapshot(R"([{"key":"p","value":{"s":18446744073709551615}},{"key":"q","value":{"s":-7}}])");
    ASSERT_EQ(read.children.size(), 2u);
    EXPECT_DOUBLE_EQ(read.children[0].number("s").value(), 18446744073709551615.0);
    EXPECT_EQ(read.children[1].number("s"), -7);
}

TEST(ShownScore, RoundsHalvesToEvenAndDropsTheSign) {
    // 43.5 lies halfway and goes to the even 44, while 42.5 goes down to 42. A size beyond the
    // signed 64-bit range stops at its largest value.
    EXPECT_EQ(shownScore(-43.5), "44");
    EXPECT_EQ(shownScore(-42.5), "42");
    EXPECT_EQ(shownScore(-87), "87");
    EXPECT_EQ(shownScore(-0.0), "0");
    EXPECT_EQ(shownScore(-1e300), "9223372036854775807");
}

}  // namespace
}  // namespace qh::account
