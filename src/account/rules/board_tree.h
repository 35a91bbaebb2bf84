#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The hosted tree: period node, board node, player record, and the two fields of a record.
namespace qh::account {

enum class Period { Day, Month, Week, Year };

inline constexpr const char* kAllPlayers = "all";
inline constexpr const char* kNameField = "userName";

/// "DQ-", "MQ-", "WQ-" or "YQ-".
std::string_view periodPrefix(Period period);
/// The field that a period's records are ordered by.
std::string_view sortField(Period period);
std::string periodNode(Period period, std::string_view id);

/// An id that names a period at all: not empty, not the reset date "0000-00-00" and not the week 0.
bool isUsablePeriodId(std::string_view id);

/// Current periods carry a whole score, yesterday's day and month the exact one. Either is negated, so that
/// an ascending read lists the best first.
using SortValue = std::variant<std::int32_t, float>;

SortValue wholeSortValue(float score);
SortValue exactSortValue(float score);

/// The periods of the last quizzes, as the stored keys name them.
struct PeriodIds {
    std::string dayPlayed;
    std::string yesterdayPlayed;
    std::string month;
    std::string monthYesterday;
    std::string year;
    int nextWeekly = 0;
};

/// What the writers read from the stored keys.
struct StoredScores {
    PeriodIds ids;
    float daily = 0;
    float yesterdayDaily = 0;
    float monthly = 0;
    float monthlyYesterday = 0;
    float weekly = 0;
    float yearly = 0;
};

/// One record of the player under one board node: its period node and its sort value.
struct RecordWrite {
    Period period;
    std::string periodId;
    SortValue value;

    std::string node() const { return periodNode(period, periodId); }
};

/// Today's and yesterday's day and month after a daily quiz, or the week and year after a weekly one.
/// Periods whose id names nothing are left out.
std::vector<RecordWrite> recordsAfterQuiz(const StoredScores& scores, bool weekly);

/// The path of a field of a player's record, `/db/PERIOD/BOARD/PLAYER/FIELD`, moved to the record of
/// `player`; nothing if the path is not one of a record's fields.
std::optional<std::string> recordPathOf(std::string_view path, std::string_view player);

/// The group code of the sum of the three group weights (1, 3 and 5), if the sum is one they can make.
std::optional<int> groupCode(int weightSum);
/// The groups, 1 to 3, that a code writes to.
std::vector<int> groupsOfCode(int code);
inline constexpr int kGroupWeights[] = {1, 3, 5};

}  // namespace qh::account
