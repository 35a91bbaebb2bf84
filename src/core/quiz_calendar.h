#pragma once

#include <optional>

#include "core/stored_keys.h"
#include "platform/base/date_time.h"

namespace qh {

class Preferences;

/// Which quizzes have been played, as the stored dates tell it on one day.
struct QuizCalendar {
    bool todayPlayed;
    bool yesterdayPlayed;
    bool weeklyPlayed;
    bool lastWeekHasResults;

    static QuizCalendar read(const Preferences& store, DateTime now);
};

/// The first Friday after `day`, as yyyyMMdd: the id of the week whose weekly quiz is open on that day, and
/// the day from which the next one may be played.
int nextWeeklyQuizDay(DateTime day);

/// A kept weekly result and the id of its week.
struct WeeklyResult {
    key::Result keys;
    int week;
};

/// What "Last week" shows on `today`: the most recent kept result of a week before the one open now, the
/// current keys once a new week has opened and the previous ones while the week just played is still open.
/// Nothing when no such week was played.
std::optional<WeeklyResult> lastWeeksResult(const Preferences& store, DateTime today);

void copyResult(Preferences& store, const key::Result& from, const key::Result& to);

/// If the last daily quiz was played yesterday, its result becomes yesterday's.
void moveResultToYesterday(Preferences& store, DateTime now);

}  // namespace qh
