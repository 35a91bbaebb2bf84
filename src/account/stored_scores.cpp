/*
 * Gathers quiz scores, period ids, friend groups and the opt-out flag from the preference store
 * into the plain values that the board and results rules work on. Nothing is kept here between
 * calls, so a caller that wants fresh values reads again. The one write is the group code, which
 * is worked out from stored weights.
 */
#include "account/stored_scores.h"

#include "account/account_keys.h"
#include "core/quiz_calendar.h"
#include "core/stored_keys.h"
#include "platform/base/numbers.h"
#include "platform/storage/preferences.h"

namespace qh::account {

namespace {

// The scores and the boards both take their period ids from here, so the two are compared on the
// same keys.
PeriodIds readPeriodIds(const Preferences& store) {
    return {.dayPlayed = store.getString(qh::key::kDailyPlayedOn),
            .yesterdayPlayed = store.getString(qh::key::kYesterdayPlayedOn),
            .month = store.getString(qh::key::kMonth),
            .monthYesterday = store.getString(qh::key::kMonthYesterday),
            .year = store.getString(qh::key::kYear),
            .nextWeekly = store.getInt(qh::key::kNextWeekly)};
}

}  // namespace

StoredScores readStoredScores(const Preferences& store) {
    return {.ids = readPeriodIds(store),
            .daily = store.getFloat(qh::key::kTodayResult.score),
            .yesterdayDaily = store.getFloat(qh::key::kYesterdayResult.score),
            .monthly = store.getFloat(qh::key::kMonthlyScore),
            .monthlyYesterday = store.getFloat(qh::key::kMonthlyScoreYesterday),
            .weekly = store.getFloat(qh::key::kWeekResult.score),
            .yearly = store.getFloat(qh::key::kYearlyScore)};
}

// When lastWeeksResult finds nothing for `today`, previousWeekly is 0.
BoardKeys readBoardKeys(const Preferences& store, DateTime today) {
    const auto lastWeek = lastWeeksResult(store, today);
    return {.yesterday = store.getInt(qh::key::kPlayingYesterday) == 1,
            .lastWeek = store.getInt(key::kPlayingLastWeek) == 1,
            .ids = readPeriodIds(store),
            .previousWeekly = lastWeek ? lastWeek->week : 0};
}

QuizResult readQuizResult(const Preferences& store, ResultsKind kind, DateTime today) {
    // The kinds differ in their keys, their date and their two totals; the rest of the result is
    // read alike.
    const auto read = [&](const qh::key::Result& keys, std::string date, const char* periodTotal,
                          const char* lifetime) {
        return QuizResult{std::move(date),
                          store.getInt(keys.correct),
                          store.getInt(keys.total),
                          store.getFloat(keys.score),
                          store.getFloat(periodTotal),
                          store.getFloat(lifetime)};
    };
    switch (kind) {
        case ResultsKind::Today:
            return read(qh::key::kTodayResult, store.getString(qh::key::kDailyPlayedOn),
                        qh::key::kMonthlyScore, qh::key::kLifetimeScore);
        case ResultsKind::Yesterday:
            return read(qh::key::kYesterdayResult, store.getString(qh::key::kYesterdayPlayedOn),
                        qh::key::kMonthlyScoreYesterday, qh::key::kLifetimeScore);
        case ResultsKind::ThisWeek:
            // The date stays empty because resultsLines puts its own wording there for both weekly
            // kinds.
            return read(qh::key::kWeekResult, {}, qh::key::kYearlyScore, qh::key::kLifetimeWeeklyScore);
        case ResultsKind::LastWeek:
            if (const auto lastWeek = lastWeeksResult(store, today))
                return read(lastWeek->keys, {}, qh::key::kYearlyScore, qh::key::kLifetimeWeeklyScore);
            // Without a result for last week the counts and the score keep their defaults, which
            // show as "CORRECT: 0 / 0", while the yearly and lifetime totals are still the stored
            // ones.
            return {.periodTotal = store.getFloat(qh::key::kYearlyScore),
                    .lifetime = store.getFloat(qh::key::kLifetimeWeeklyScore)};
    }
    return {};
}

std::array<std::string, 3> readGroups(const Preferences& store) {
    return {store.getString(qh::key::kFriendGroups[0]), store.getString(qh::key::kFriendGroups[1]),
            store.getString(qh::key::kFriendGroups[2])};
}

bool optedOut(const Preferences& store) {
    return store.getInt(qh::key::kOptedOut) != 0;
}

void updateGroupCode(Preferences& store) {
    int sum = 0;
    // The weights come from storage and may hold any int. Plain signed addition has no defined
    // result on overflow, hence the saturating sum.
    for (const char* weight : key::kGroupWeights) sum = saturatingAdd(sum, store.getInt(weight));
    if (const auto code = groupCode(sum)) store.setInt(key::kGroupCode, *code);
}

}  // namespace qh::account
