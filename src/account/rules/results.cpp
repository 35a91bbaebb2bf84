/*
 * Writes the text of the results screens from a QuizResult that the caller has read. The kind
 * alone picks the title, the wording of the date and the label of the period total, so it must be
 * the kind for which the result was read.
 */
#include "account/rules/results.h"

#include "platform/base/numbers.h"

namespace qh::account {

bool isWeekly(ResultsKind kind) {
    return kind == ResultsKind::ThisWeek || kind == ResultsKind::LastWeek;
}

ResultsLines resultsLines(ResultsKind kind, const QuizResult& result) {
    ResultsLines lines;
    switch (kind) {
        case ResultsKind::Today: lines.title = "DAILY QUIZ RESULTS"; break;
        case ResultsKind::Yesterday: lines.title = "YESTERDAY'S RESULTS"; break;
        case ResultsKind::ThisWeek:
        case ResultsKind::LastWeek: lines.title = "WEEKLY QUIZ RESULTS"; break;
    }
    // The weekly kinds ignore result.date and show a fixed phrase in its place, so LastWeek gives
    // "DATE: LAST WEEK".
    const std::string date = kind == ResultsKind::ThisWeek   ? "CURRENT"
                             : kind == ResultsKind::LastWeek ? "LAST WEEK"
                                                             : result.date;
    lines.date = std::string(kDateLabel) + " " + date;
    lines.correct = std::string(kCorrectLabel) + " " + std::to_string(result.correct) + " / " +
                    std::to_string(result.total);
    lines.score = std::string(kScoreLabel) + " " + formatN0(result.score);
    lines.periodTotal = (isWeekly(kind) ? "YEARLY: " : "MONTHLY: ") + formatN0(result.periodTotal);
    lines.lifetime = "LIFETIME: " + formatN0(result.lifetime);
    return lines;
}

}  // namespace qh::account
