/*
 * Maps periods, scores and friend groups to the node names, fields and values of the hosted tree.
 * After a quiz, recordsAfterQuiz pairs each period id with a negated score and drops the ids that
 * name no period. The functions keep no state; they work only from their arguments.
 */
#include "account/rules/board_tree.h"

#include <cmath>

#include "platform/base/numbers.h"
#include "platform/base/strings.h"

namespace qh::account {

std::string_view periodPrefix(Period period) {
    switch (period) {
        case Period::Day: return "DQ-";
        case Period::Month: return "MQ-";
        case Period::Week: return "WQ-";
        case Period::Year: return "YQ-";
    }
    return {};
}

std::string_view sortField(Period period) {
    switch (period) {
        case Period::Day: return "userScoreDailySort";
        case Period::Month: return "userScoreMonthlySort";
        case Period::Week: return "userScoreWeekQSort";
        case Period::Year: return "userScoreWeekQYearSort";
    }
    return {};
}

std::string periodNode(Period period, std::string_view id) {
    return std::string(periodPrefix(period)).append(id);
}

bool isUsablePeriodId(std::string_view id) {
    return !id.empty() && id != "0000-00-00" && id != "0";
}

// The fraction is cut off before negating, so 12.7 becomes -12. Negating in 64 bits avoids signed
// overflow for the lowest int.
SortValue wholeSortValue(float score) {
    return static_cast<std::int32_t>(-static_cast<std::int64_t>(truncateToInt(score)));
}

// The fraction stays, so 12.5 becomes -12.5. NaN and infinity become 0.
SortValue exactSortValue(float score) {
    return std::isfinite(score) ? -std::fabs(score) : 0.0f;
}

std::vector<RecordWrite> recordsAfterQuiz(const StoredScores& scores, bool weekly) {
    std::vector<RecordWrite> all;
    if (weekly) {
        all = {{Period::Week, std::to_string(scores.ids.nextWeekly), wholeSortValue(scores.weekly)},
               {Period::Year, scores.ids.year, wholeSortValue(scores.yearly)}};
    } else {
        all = {{Period::Day, scores.ids.dayPlayed, wholeSortValue(scores.daily)},
               {Period::Day, scores.ids.yesterdayPlayed, exactSortValue(scores.yesterdayDaily)},
               {Period::Month, scores.ids.month, wholeSortValue(scores.monthly)},
               {Period::Month, scores.ids.monthYesterday, exactSortValue(scores.monthlyYesterday)}};
    }
    // For example, a nextWeekly of 0 turns into the id "0", and the week's record is dropped while
    // the year's can remain.
    std::erase_if(all, [](const RecordWrite& write) { return !isUsablePeriodId(write.periodId); });
    return all;
}

// Each subset of the weights 1, 3 and 5 has its own sum: groups 1 and 3 give 1 + 5 = 6, which is
// code 6. Sums such as 2 and 7 cannot occur and give nothing.
std::optional<int> groupCode(int weightSum) {
    switch (weightSum) {
        case 0: return 0;
        case 1: return 1;
        case 3: return 2;
        case 5: return 3;
        case 9: return 4;
        case 4: return 5;
        case 6: return 6;
        case 8: return 7;
        default: return std::nullopt;
    }
}

std::vector<int> groupsOfCode(int code) {
    switch (code) {
        case 1: return {1};
        case 2: return {2};
        case 3: return {3};
        case 4: return {1, 2, 3};
        case 5: return {1, 2};
        case 6: return {1, 3};
        case 7: return {2, 3};
        default: return {};
    }
}

// "/db/DQ-2030-01-31/all/p1/userName" splits into six parts, the first empty because of the
// leading slash. Part 4 is the player; it is percent-encoded, so a slash in an id cannot add a
// level to the path.
std::optional<std::string> recordPathOf(std::string_view path, std::string_view player) {
    auto parts = split(path, '/');
    constexpr std::size_t kParts = 6;
    if (parts.size() != kParts || !parts[0].empty() || parts[1] != "db" || player.empty())
        return std::nullopt;
    const std::string encoded = percentEncode(player);
    parts[4] = encoded;
    std::string moved;
    for (std::size_t i = 1; i < kParts; ++i) moved += "/" + std::string(parts[i]);
    return moved;
}

}  // namespace qh::account
