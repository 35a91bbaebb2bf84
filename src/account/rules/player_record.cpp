/*
 * Gathers the stored scores, name and groups into a flat snapshot, from which a User record is
 * then copied field by field. Call refresh before building a User, as the constructor copies what
 * the snapshot holds at that moment and does not follow later changes.
 */
#include "account/rules/player_record.h"

#include "platform/base/numbers.h"

namespace qh::account {

// Each score is kept twice, cut to a whole number for reading and negated for sorting: 12.7 gives
// 12 and -12. Yesterday's scores are not taken over, and QHUserIDnum is left untouched.
void RecordSnapshot::refresh(const StoredScores& scores, std::string name,
                             const std::array<std::string, 3>& groups) {
    // std::get throws if the variant holds a float, so this relies on wholeSortValue returning the
    // integer alternative.
    const auto negated = [](float score) { return std::get<std::int32_t>(wholeSortValue(score)); };
    playerName = std::move(name);
    playerScore = truncateToInt(scores.daily);
    playerScoreDailySort = negated(scores.daily);
    playerScoreMonthly = truncateToInt(scores.monthly);
    playerScoreMonthlySort = negated(scores.monthly);
    playerScoreWeekQ = truncateToInt(scores.weekly);
    playerScoreWeekQSort = negated(scores.weekly);
    playerScoreWeekQYear = truncateToInt(scores.yearly);
    playerScoreWeekQYearSort = negated(scores.yearly);
    playerFriendGroup1 = groups[0];
    playerFriendGroup2 = groups[1];
    playerFriendGroup3 = groups[2];
    playerScoreDailyCurrent = scores.ids.dayPlayed;
    playerScoreMonthCurrent = scores.ids.month;
    playerScoreWeekQCurrent = std::to_string(scores.ids.nextWeekly);
    playerScoreWeekQYearCurrent = scores.ids.year;
}

// Numbers start at 1, unlike the array given to refresh. Anything other than 1 or 2 yields the
// third group.
const std::string& RecordSnapshot::group(int number) const {
    return number == 1 ? playerFriendGroup1 : number == 2 ? playerFriendGroup2 : playerFriendGroup3;
}

User::User(const RecordSnapshot& snapshot)
    : userName(snapshot.playerName),
      userScore(snapshot.playerScore),
      userScoreDailyCurrent(snapshot.playerScoreDailyCurrent),
      userScoreDailySort(snapshot.playerScoreDailySort),
      userScoreMonthly(snapshot.playerScoreMonthly),
      userScoreMonthCurrent(snapshot.playerScoreMonthCurrent),
      userScoreMonthlySort(snapshot.playerScoreMonthlySort),
      userScoreWeekQSort(snapshot.playerScoreWeekQSort),
      userScoreWeekQ(snapshot.playerScoreWeekQ),
      userScoreWeekQCurrent(snapshot.playerScoreWeekQCurrent),
      userScoreWeekQYearCurrent(snapshot.playerScoreWeekQYearCurrent),
      userScoreWeekQYearSort(snapshot.playerScoreWeekQYearSort),
      userScoreWeekQYear(snapshot.playerScoreWeekQYear),
      userFriendGroup1(snapshot.playerFriendGroup1),
      userFriendGroup2(snapshot.playerFriendGroup2),
      userFriendGroup3(snapshot.playerFriendGroup3),
      QHUserID(snapshot.QHUserIDnum) {}

}  // namespace qh::account
