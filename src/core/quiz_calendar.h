#pragma once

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

void copyResult(Preferences& store, const key::Result& from, const key::Result& to);

/// If the last daily quiz was played yesterday, its result becomes yesterday's.
void moveResultToYesterday(Preferences& store, DateTime now);

}  // namespace qh
