#include "platform/device/rate_prompt.h"

#include "platform/device/alerts.h"
#include "platform/device/links.h"
#include "platform/storage/preferences.h"

namespace qh {
namespace {

constexpr const char* kRequests = "RatePromptRequests";
/// 1 once the player rated, or said never.
constexpr const char* kAnswered = "RatePromptAnswered";

}  // namespace

void RatePrompt::show() {
    const int requests = store_.getInt(kRequests) + 1;
    store_.setInt(kRequests, requests);
    if (store_.getInt(kAnswered) == 1 || requests < rules.firstAfter) return;
    if ((requests - rules.firstAfter) % std::max(1, rules.thenEvery) == 0) forceShow();
}

void RatePrompt::forceShow() {
    if (address.empty()) return;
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
