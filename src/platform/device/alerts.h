#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/event.h"

namespace qh {

/// A button with no label is left out. Guard an action that refers to a component: alerts outlive scenes.
struct Alert {
    struct Choice {
        std::string label;
        std::function<void()> action;
    };

    std::string title;
    std::string message;
    Choice positive{"OK"};
    Choice neutral;
    Choice negative;

    /// Those with a label: positive, neutral, negative.
    std::vector<Choice> choices() const;
};

/// Shows alerts one at a time, in the order asked. The one showing takes all input.
class Alerts {
public:
    /// Another alert, or none, is showing now.
    Event<> changed;

    void show(Alert alert);
    const Alert* showing() const { return queue_.empty() ? nullptr : &queue_.front(); }
    /// An alert of that title is showing or waiting its turn.
    bool asking(std::string_view title) const;
    /// Closes the alert and then runs the action of that one of its choices.
    void choose(std::size_t index);

private:
    std::deque<Alert> queue_;
};

}  // namespace qh
