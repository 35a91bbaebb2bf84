#pragma once

#include <string>

// The lines of the four results screens.
namespace qh::account {

enum class ResultsKind { Today, Yesterday, ThisWeek, LastWeek };

inline constexpr const char* kDateLabel = "DATE:";
inline constexpr const char* kCorrectLabel = "CORRECT:";
inline constexpr const char* kScoreLabel = "SCORE:";

/// One quiz's stored result and the totals shown beside it.
struct QuizResult {
    std::string date;
    int correct = 0;
    int total = 0;
    float score = 0;
    /// The month's total after a daily quiz, the year's after a weekly one.
    float periodTotal = 0;
    float lifetime = 0;
};

struct ResultsLines {
    std::string title;
    std::string date;
    std::string correct;
    std::string score;
    std::string periodTotal;
    std::string lifetime;
};

bool isWeekly(ResultsKind kind);
/// Each line is its label and one value, however often the screen is opened.
ResultsLines resultsLines(ResultsKind kind, const QuizResult& result);

}  // namespace qh::account
