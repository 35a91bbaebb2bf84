/*
 * Checks the pure rules behind the boards, with no device or server. The first two tests turn
 * stored scores into the list of records to write and look at their nodes, values and order. The
 * last one maps the sum of a player's group weights to a code, and the code to group numbers.
 */
#include <gmock/gmock.h>

#include "account/rules/board_tree.h"

namespace qh::account {
namespace {

// Keeps the order of the writes and any repeats, as the tests compare both.
std::vector<std::string> nodesOf(const std::vector<RecordWrite>& writes) {
    std::vector<std::string> nodes;
    for (const auto& write : writes) nodes.push_back(write.node());
    return nodes;
}

TEST(RecordsAfterQuiz, CarryWholeScoresForCurrentPeriodsAndExactOnesForYesterday) {
    const StoredScores scores{.ids = {.dayPlayed = "2030-01-31",
                                      .yesterdayPlayed = "2030-01-30",
                                      .month = "203001",
                                      .monthYesterday = "203001",
                                      .year = "2030",
                                      .nextWeekly = 20300201},
                              .daily = 87.6f,
                              .yesterdayDaily = 43.5f,
                              .monthly = 1200.9f,
                              .monthlyYesterday = 1113.25f,
                              .weekly = 55.5f,
                              .yearly = 310.2f};
    // The month and yesterday's month are both 203001, so that node is listed twice, and the order
    // decides which value is written last.
    const auto daily = recordsAfterQuiz(scores, false);
    EXPECT_THAT(nodesOf(daily),
                testing::ElementsAre("DQ-2030-01-31", "DQ-2030-01-30", "MQ-203001", "MQ-203001"));
    // The type is part of the rule: current periods carry an integer cut toward zero, 87.6 giving
    // -87, and yesterday's carry the float with its fraction.
    EXPECT_EQ(daily[0].value, SortValue(std::int32_t{-87}));
    EXPECT_EQ(daily[1].value, SortValue(-43.5f));
    EXPECT_EQ(daily[2].value, SortValue(std::int32_t{-1200}));
    EXPECT_EQ(daily[3].value, SortValue(-1113.25f));

    const auto weekly = recordsAfterQuiz(scores, true);
    EXPECT_THAT(nodesOf(weekly), testing::ElementsAre("WQ-20300201", "YQ-2030"));
    EXPECT_EQ(weekly[0].value, SortValue(std::int32_t{-55}));
    EXPECT_EQ(weekly[1].value, SortValue(std::int32_t{-310}));
}

TEST(RecordsAfterQuiz, LeaveOutPeriodsWhoseIdNamesNothing) {
    // The day is all zeros and the ids not named here are left empty, so only the month has a
    // usable one.
    const StoredScores scores{.ids = {.dayPlayed = "0000-00-00", .month = "203001"}, .daily = 10};
    EXPECT_THAT(nodesOf(recordsAfterQuiz(scores, false)), testing::ElementsAre("MQ-203001"));
    EXPECT_THAT(nodesOf(recordsAfterQuiz(scores, true)), testing::IsEmpty());
    for (const char* bad : {"", "0", "0000-00-00"}) EXPECT_FALSE(isUsablePeriodId(bad)) << bad;
}

TEST(GroupCode, NamesTheGroupsOfEachSumOfWeights) {
    struct Case {
        int sum;
        int code;
        std::vector<int> groups;
    };
    // The groups weigh 1, 3 and 5, so each choice of groups has its own sum: 4 is 1 + 3, groups 1
    // and 2, and 9 is all three. Codes do not follow the order of the sums, as 9 has code 4 and 4
    // has code 5.
    const Case cases[] = {{0, 0, {}},        {1, 1, {1}},    {3, 2, {2}},    {5, 3, {3}},
                          {9, 4, {1, 2, 3}}, {4, 5, {1, 2}}, {6, 6, {1, 3}}, {8, 7, {2, 3}}};
    for (const auto& [sum, code, groups] : cases) {
        EXPECT_EQ(groupCode(sum), code) << sum;
        EXPECT_EQ(groupsOfCode(code), groups) << code;
    }
    // No choice of the three weights adds up to these sums, so they have no code. An unknown code
    // such as 8 gives an empty list.
    for (const int foreign : {2, 7, 10, -1}) EXPECT_EQ(groupCode(foreign), std::nullopt);
    EXPECT_THAT(groupsOfCode(8), testing::IsEmpty());
}

}  // namespace
}  // namespace qh::account
