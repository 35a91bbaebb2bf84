/*
 * Joins the date and number with a dot, parses that as a float, and logs both, with 0 for
 * unparsable text.
 */
#include "account/results_daily_quiz.h"

#include "platform/base/log.h"
#include "platform/base/numbers.h"

namespace qh::account {

void ResultsDailyQuiz::onStart() {
    const std::string joined = dateText + "." + formatGeneral(number);
    log::info("Step 1: {}", joined);
    readBack = parseFloat(joined).value_or(0);
    log::info("Step 2: {}", formatGeneral(readBack));
}

}  // namespace qh::account
