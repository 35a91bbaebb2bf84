#pragma once

#include <string>
#include <vector>

#include "core/quiz_calendar.h"
#include "platform/base/date_time.h"

namespace qh {
class Preferences;
}

namespace qh::quiz {

/// Which news quiz a scene plays.
enum class QuizKind { Daily, Weekly, Other };
QuizKind quizKindOf(std::string_view sceneName);

/// What one finished quiz is kept as.
struct QuizResult {
    int correct = 0;
    /// Right answers plus lost questions.
    int total = 0;
    float score = 0;
};

/// The daily quiz counts as played from its start. `playing` is the stored choice: 0 today's, 1 yesterday's.
/// A result that is due to move to yesterday's keys moves first; then the keys of the quiz now starting
/// are zeroed, so that an abandoned quiz leaves no earlier day's result behind as its own.
void startDailyQuiz(Preferences& store, DateTime now, int playing);

/// After a failed download: the quiz being started opens again on the home screen.
void reopenQuiz(Preferences& store, QuizKind kind, int playing);

/// Starts this month's total afresh when the month has turned; keeps yesterday's month beside it.
void cleanMonthlyScores(Preferences& store, DateTime now);
/// Starts the year's weekly total afresh when the year has turned, and closes the weekly quiz until the
/// next Friday.
void calculateWeekQScores(Preferences& store, DateTime now);

/// Writes a won daily quiz: the totals always, the day's result only for `playing` 0 or 1. `quizDay` is the
/// day on which the quiz began, which is "today" for every key, even for a quiz finished after midnight.
void keepDailyResult(Preferences& store, DateTime quizDay, int playing, const QuizResult& result);
void keepWeeklyResult(Preferences& store, DateTime quizDay, const QuizResult& result);

/// The best score of a scene, kept as scene name + "HighScore"; returns the best after this one.
float keepHighScore(Preferences& store, std::string_view sceneName, float score);

std::string completionKey(std::string_view categoryName);

}  // namespace qh::quiz

namespace qh::quiz {

struct Player;

/// A whole score with thousands separators: 1,234.
std::string scoreText(float score);

/// "… wins with n points!", or the draw between the leaders, of the first `count` players, best first.
std::string rankingText(std::vector<Player> players, int count);

}  // namespace qh::quiz
