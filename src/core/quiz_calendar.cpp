/*
 * Works out from stored dates which quizzes count as played and which results can be shown, and
 * keeps yesterday's result when the day changes. Days are compared as formatted text for the daily
 * quiz, and as yyyyMMdd numbers for the weekly one, where a larger number is a later day.
 */
#include "core/quiz_calendar.h"

#include "platform/storage/preferences.h"

namespace qh {

QuizCalendar QuizCalendar::read(const Preferences& store, DateTime now) {
    const std::string lastDaily = store.getString(key::kDailyPlayedOn);
    const std::string yesterday = now.plusDays(-1).format(key::kDayFormat);
    return {
        .todayPlayed = lastDaily == now.format(key::kDayFormat),
        .yesterdayPlayed = lastDaily == yesterday || store.getString(key::kYesterdayPlayedOn) == yesterday,
        .weeklyPlayed = now.dayNumber() < store.getInt(key::kNextWeekly),
        .lastWeekHasResults = lastWeeksResult(store, now).has_value(),
    };
}

int nextWeeklyQuizDay(DateTime day) {
    const unsigned weekday = day.weekday().c_encoding();  // Sunday 0 … Saturday 6
    // A Friday gives 7, never 0, because that day already belongs to the following week. Thursday
    // gives (12 - 4) % 7 = 1 and Saturday (12 - 6) % 7 = 6.
    const int daysToFriday = weekday == 5 ? 7 : static_cast<int>((5 + 7 - weekday) % 7);
    return day.plusDays(daysToFriday).dayNumber();
}

std::optional<WeeklyResult> lastWeeksResult(const Preferences& store, DateTime today) {
    const int openWeek = nextWeeklyQuizDay(today);
    const int finished = store.getInt(key::kWeekliesFinished);
    // The week of the current keys is 0 when a failed download reopened the quiz of a later week.
    const int week = store.getInt(key::kNextWeekly);
    // Once the week just played is the open one, week equals openWeek and the search falls through
    // to the previous keys, which need a second finished quiz.
    if (finished >= 1 && week < openWeek) return WeeklyResult{key::kWeekResult, week};
    const int previousWeek = store.getInt(key::kPreviousWeekly);
    if (finished >= 2 && previousWeek < openWeek) return WeeklyResult{key::kLastWeekResult, previousWeek};
    return std::nullopt;
}

void copyResult(Preferences& store, const key::Result& from, const key::Result& to) {
    store.setInt(to.correct, store.getInt(from.correct));
    store.setInt(to.total, store.getInt(from.total));
    store.setFloat(to.score, store.getFloat(from.score));
}

void moveResultToYesterday(Preferences& store, DateTime now) {
    const std::string yesterday = now.plusDays(-1).format(key::kDayFormat);
    // Without this check, a result from today or from some older day would be filed as
    // yesterday's.
    if (store.getString(key::kDailyPlayedOn) != yesterday) return;
    copyResult(store, key::kTodayResult, key::kYesterdayResult);
    store.setString(key::kYesterdayPlayedOn, yesterday);
}

}  // namespace qh
