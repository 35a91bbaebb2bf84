#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "account/rules/board_tree.h"

namespace qh::account {

/// The player's record values as the last refresh from the stored keys left them. The boards keep in it
/// the period ids that they read.
struct RecordSnapshot {
    std::string playerName;
    std::int32_t playerScore = 0;
    std::int32_t playerScoreDailySort = 0;
    std::int32_t playerScoreMonthly = 0;
    std::int32_t playerScoreMonthlySort = 0;
    std::int32_t playerScoreWeekQ = 0;
    std::int32_t playerScoreWeekQSort = 0;
    std::int32_t playerScoreWeekQYear = 0;
    std::int32_t playerScoreWeekQYearSort = 0;
    std::string playerFriendGroup1;
    std::string playerFriendGroup2;
    std::string playerFriendGroup3;
    std::string QHUserIDnum;
    std::string playerScoreDailyCurrent;
    std::string playerScoreMonthCurrent;
    std::string playerScoreWeekQCurrent;
    std::string playerScoreWeekQYearCurrent;

    /// Keeps the user id, which only a sign-in changes.
    void refresh(const StoredScores& scores, std::string name, const std::array<std::string, 3>& groups);
    const std::string& group(int number) const;
};

/// One board entry, made from the snapshot.
struct User {
    explicit User(const RecordSnapshot& snapshot);

    std::string userName;
    std::int32_t userScore;
    std::string userScoreDailyCurrent;
    std::int32_t userScoreDailySort;
    std::int32_t userScoreMonthly;
    std::string userScoreMonthCurrent;
    std::int32_t userScoreMonthlySort;
    std::int32_t userScoreWeekQSort;
    std::int32_t userScoreWeekQ;
    std::string userScoreWeekQCurrent;
    std::string userScoreWeekQYearCurrent;
    std::int32_t userScoreWeekQYearSort;
    std::int32_t userScoreWeekQYear;
    std::string userFriendGroup1;
    std::string userFriendGroup2;
    std::string userFriendGroup3;
    std::string QHUserID;
};

}  // namespace qh::account
