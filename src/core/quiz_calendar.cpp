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
        .lastWeekHasResults = store.getInt(key::kWeekliesFinished) > 1,
    };
}

void copyResult(Preferences& store, const key::Result& from, const key::Result& to) {
    store.setInt(to.correct, store.getInt(from.correct));
    store.setInt(to.total, store.getInt(from.total));
    store.setFloat(to.score, store.getFloat(from.score));
}

void moveResultToYesterday(Preferences& store, DateTime now) {
    const std::string yesterday = now.plusDays(-1).format(key::kDayFormat);
    if (store.getString(key::kDailyPlayedOn) != yesterday) return;
    copyResult(store, key::kTodayResult, key::kYesterdayResult);
    store.setString(key::kYesterdayPlayedOn, yesterday);
}

}  // namespace qh
