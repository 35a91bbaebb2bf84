/*
 * Keeps the results of finished news quizzes in the preferences and turns scores into display
 * text. A daily quiz passes through startDailyQuiz and then keepDailyResult, which turns the month
 * totals over before adding to them; a weekly one goes through keepWeeklyResult, which does the
 * same for the year. The functions hold no state of their own: they meet only in the stored keys,
 * so the order of reads and writes within them matters. The text functions touch no storage.
 */
#include "quiz/rules/quiz_results.h"

#include "core/quiz_calendar.h"
#include "core/scene_names.h"
#include "core/stored_keys.h"
#include "platform/storage/preferences.h"
#include "quiz/rules/quiz_round.h"

#include <algorithm>
#include <cmath>

namespace qh::quiz {
namespace {

std::string day(DateTime date) {
    return date.format(key::kDayFormat);
}

void add(Preferences& store, const char* name, float amount) {
    store.setFloat(name, store.getFloat(name) + amount);
}

void write(Preferences& store, const key::Result& keys, const QuizResult& result) {
    store.setInt(keys.correct, result.correct);
    store.setInt(keys.total, result.total);
    store.setFloat(keys.score, result.score);
}

}  // namespace

QuizKind quizKindOf(std::string_view sceneName) {
    if (sceneName == scene_name::kDailyQuiz) return QuizKind::Daily;
    if (sceneName == scene_name::kWeeklyQuiz) return QuizKind::Weekly;
    return QuizKind::Other;
}

void startDailyQuiz(Preferences& store, DateTime now, int playing) {
    store.setString(key::kToday, day(now));
    moveResultToYesterday(store, now);
    if (playing == 0) {
        store.setString(key::kDailyPlayedOn, day(now));
        write(store, key::kTodayResult, {});
    } else if (playing == 1) {
        // Yesterday's quiz is marked with its own date, so a start on 2030-03-14 stores
        // 2030-03-13.
        store.setString(key::kYesterdayPlayedOn, day(now.plusDays(-1)));
        write(store, key::kYesterdayResult, {});
    }
}

void reopenQuiz(Preferences& store, QuizKind kind, int playing) {
    if (kind == QuizKind::Daily) {
        // No real day has this text, so the stored date no longer equals the day that
        // startDailyQuiz wrote.
        if (playing == 0) store.setString(key::kDailyPlayedOn, "0000-00-00");
        if (playing == 1) store.setString(key::kYesterdayPlayedOn, "0000-00-00");
    } else if (kind == QuizKind::Weekly) {
        store.setInt(key::kNextWeekly, 0);
    }
}

void cleanMonthlyScores(Preferences& store, DateTime now) {
    // Both values are read before the reset below, because the old total may still have to move to
    // yesterday's key.
    const std::string heldMonth = store.getString(key::kMonth);
    const float heldTotal = store.getFloat(key::kMonthlyScore);
    const std::string month = now.format(key::kMonthFormat);
    if (heldMonth != month) {
        store.setString(key::kMonth, month);
        store.setFloat(key::kMonthlyScore, 0);
    }
    // Yesterday's month keeps its own total: on a month's first day that is the month before, whose total
    // the current month's key held until a moment ago.
    const std::string yesterdaysMonth = now.plusDays(-1).format(key::kMonthFormat);
    // While the stored month still matches, its total is left alone. Example: on 2 April
    // yesterday's month turns from 203003 to 203004, so the total of April so far is copied over
    // once and both totals then grow side by side.
    if (store.getString(key::kMonthYesterday) != yesterdaysMonth) {
        // Three cases: yesterday lies in this month, so the current total is taken; yesterday lies
        // in the month just closed, so its old total is taken; or the held month is older than
        // both, and the count starts at 0.
        store.setFloat(key::kMonthlyScoreYesterday, yesterdaysMonth == month
                                                        ? store.getFloat(key::kMonthlyScore)
                                                    : heldMonth == yesterdaysMonth ? heldTotal
                                                                                   : 0.0f);
    }
    store.setString(key::kMonthYesterday, yesterdaysMonth);
}

void calculateWeekQScores(Preferences& store, DateTime now) {
    const std::string year = now.format("yyyy");
    if (store.getString(key::kYear) != year) {
        store.setString(key::kYear, year);
        store.setFloat(key::kYearlyScore, 0);
    }
    store.setInt(key::kNextWeekly, nextWeeklyQuizDay(now));
}

void keepDailyResult(Preferences& store, DateTime now, int playing, const QuizResult& result) {
    // The month keys must be brought up to date first, since the two comparisons below rely on
    // them.
    cleanMonthlyScores(store, now);
    // A score counts in the month of its quiz's own day alone, which differs from today's on a month's first
    // day for yesterday's quiz.
    const std::string quizMonth = (playing == 1 ? now.plusDays(-1) : now).format(key::kMonthFormat);
    // Within a month both keys name the same month and both totals grow. On 1 April, today's quiz
    // adds to 203004 alone and yesterday's quiz to 203003 alone.
    if (store.getString(key::kMonth) == quizMonth) add(store, key::kMonthlyScore, result.score);
    if (store.getString(key::kMonthYesterday) == quizMonth)
        add(store, key::kMonthlyScoreYesterday, result.score);
    add(store, key::kLifetimeScore, result.score);
    if (playing == 0) {
        write(store, key::kTodayResult, result);
        store.setString(key::kDailyPlayedOn, day(now));
    } else if (playing == 1) {
        write(store, key::kYesterdayResult, result);
        store.setString(key::kYesterdayPlayedOn, day(now.plusDays(-1)));
    }
}

void keepWeeklyResult(Preferences& store, DateTime now, const QuizResult& result) {
    // The old day must be saved here, because calculateWeekQScores overwrites it below.
    store.setInt(key::kPreviousWeekly, store.getInt(key::kNextWeekly));
    // Has to come before the write of the new result, or last week's keys would receive this
    // week's score.
    copyResult(store, key::kWeekResult, key::kLastWeekResult);
    // The count stops at 3: a stored 2 becomes 3, and 3 stays.
    if (const int finished = store.getInt(key::kWeekliesFinished); finished <= 2) {
        store.setInt(key::kWeekliesFinished, finished + 1);
    }
    write(store, key::kWeekResult, result);
    // Runs before the yearly total is added to; in a new year it sets that total to 0, which would
    // otherwise wipe out this score.
    calculateWeekQScores(store, now);
    add(store, key::kYearlyScore, result.score);
    add(store, key::kLifetimeWeeklyScore, result.score);
}

float keepHighScore(Preferences& store, std::string_view sceneName, float score) {
    const std::string name = std::string(sceneName) + "HighScore";
    const float best = store.getFloat(name);
    // A tie writes nothing, as the stored best is already the same.
    if (score <= best) return best;
    store.setFloat(name, score);
    return score;
}

std::string completionKey(std::string_view categoryName) {
    return std::string(categoryName) + "Completed";
}

}  // namespace qh::quiz

namespace qh::quiz {

std::string scoreText(float score) {
    // Negative scores show as 0, and others round to the nearest whole number: 87.6 gives 88.
    const long long whole = std::llround(std::max(0.0f, score));
    std::string digits = std::to_string(whole);
    // The position is signed so that it can drop below zero and end the loop. 1234567 gets commas
    // at 4 and then 1, giving 1,234,567; with three digits the position starts at 0 and nothing is
    // inserted.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return digits;
}

std::string rankingText(std::vector<Player> players, int count) {
    // Players with equal scores keep the order in which they were passed. The vector is the
    // function's own copy, so the caller's order is unchanged.
    std::ranges::stable_sort(players, [](const Player& a, const Player& b) { return a.score > b.score; });
    count = std::min(count, static_cast<int>(players.size()));
    // Also covers an empty list, for which front() below would be undefined.
    if (count <= 0) return {};
    // The pointers stay valid because players is neither resized nor reordered from here on.
    std::vector<const Player*> leaders;
    for (int i = 0; i < count; ++i) {
        if (players[static_cast<std::size_t>(i)].score == players.front().score)
            leaders.push_back(&players[i]);
    }
    const std::string points = scoreText(players.front().score);
    if (leaders.size() == 1) return leaders.front()->name + " wins with " + points + " points!";
    std::string text = "It's a draw between ";
    // Runs from the last leader down to the second, leaving the first for the end: A, B and C read
    // "C, B, and A".
    for (std::size_t i = leaders.size() - 1; i >= 1; --i) text += leaders[i]->name + ", ";
    return text + "and " + leaders.front()->name + ", each with " + points + " points!";
}

}  // namespace qh::quiz
