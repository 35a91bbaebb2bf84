/*
 * Keeps alerts in a queue whose front is the one showing, and raises changed when the front
 * changes.
 */
#include "platform/device/alerts.h"

#include <algorithm>

namespace qh {

std::vector<Alert::Choice> Alert::choices() const {
    std::vector<Choice> all{positive, neutral, negative};
    std::erase_if(all, [](const Choice& choice) { return choice.label.empty(); });
    return all;
}

void Alerts::show(Alert alert) {
    // Leaves every alert with at least one choice to close it by.
    if (alert.choices().empty()) alert.positive.label = "OK";
    queue_.push_back(std::move(alert));
    if (queue_.size() == 1) changed.raise();
}

bool Alerts::asking(std::string_view title) const {
    return std::ranges::any_of(queue_, [title](const Alert& alert) { return alert.title == title; });
}

void Alerts::choose(std::size_t index) {
    if (queue_.empty()) return;
    // The index counts only labelled choices. The action is copied because pop_front destroys the
    // alert that holds it.
    const auto action = queue_.front().choices().at(index).action;
    queue_.pop_front();
    changed.raise();
    // Runs last, so that an action may show another alert.
    if (action) action();
}

}  // namespace qh
