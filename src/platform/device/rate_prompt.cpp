/*
 * Counts requests, and the days they came on, in the preferences, and offers a rating once both
 * reach the rules. show() applies the rules and forceShow() builds the alert without them. The
 * alert's buttons store the answer that later calls of show() look up.
 */
#include "platform/device/rate_prompt.h"

#include "platform/base/numbers.h"
#include "platform/device/alerts.h"
#include "platform/device/links.h"
#include "platform/scene/clock.h"
#include "platform/services.h"
#include "platform/storage/preferences.h"

namespace qh {
namespace {

constexpr const char* kRequests = "RatePromptRequests";
/// 1 once the player rated, or said never.
constexpr const char* kAnswered = "RatePromptAnswered";
/// The days on which a request came, and the last of them as yyyyMMdd.
constexpr const char* kDays = "RatePromptDays";
constexpr const char* kLastDay = "RatePromptLastDay";
/// The request at which the prompt was last shown; 0 before it ever was.
constexpr const char* kShownAt = "RatePromptShownAt";

}  // namespace

void RatePrompt::show() {
    const int requests = saturatingAdd(store_.getInt(kRequests), 1);
    store_.setInt(kRequests, requests);
    const int today = appClock().now().dayNumber();
    if (store_.getInt(kLastDay) != today) {
        store_.setInt(kLastDay, today);
        store_.setInt(kDays, saturatingAdd(store_.getInt(kDays), 1));
    }
    // With the default rules, five requests on one day show nothing, but a sixth on another day
    // does.
    if (store_.getInt(kAnswered) == 1 || requests < rules.firstAfter || store_.getInt(kDays) < rules.days)
        return;
    const int shownAt = store_.getInt(kShownAt);
    // After a showing at request 6, the next comes at request 26 at the earliest, as 26 - 6 is no
    // longer below 20.
    if (shownAt != 0 && requests - shownAt < rules.thenEvery) return;
    store_.setInt(kShownAt, requests);
    forceShow();
}

void RatePrompt::forceShow() {
    if (address.empty()) return;
    // Rating and declining both store the answer and end the asking. "Later" stores nothing, so
    // show() may ask again.
    const auto answered = [this] { store_.setInt(kAnswered, 1); };
    alerts_.show({.title = "ENJOYING QUILLHARBOR?",
                  .message = "If you like the daily quiz and the games, a rating helps other players find "
                             "them.  It only takes a moment.",
                  .positive = {"Rate now",
                               [this, answered] {
                                   answered();
                                   links_.open(address);
                               }},
                  .neutral = {"Later"},
                  .negative = {"No, thanks", answered}});
}

}  // namespace qh
