#pragma once

#include <string>

namespace qh {

class Alerts;
class Links;
class Preferences;

/// Asks the player to rate the app. It decides by its own rules when a request to show is worth it.
class RatePrompt {
public:
    struct Rules {
        /// Requests before the first showing, and between later ones.
        int firstAfter = 5;
        int thenEvery = 20;
        /// Days of use before the first showing, so that a new player is not asked on the first day.
        int days = 2;
    };

    RatePrompt(Preferences& store, Alerts& alerts, Links& links)
        : store_(store), alerts_(alerts), links_(links) {}

    Rules rules;
    /// Where rating happens; nothing is offered while it is empty.
    std::string address;

    /// Counts the request, and shows the prompt if the rules say so and the player has not answered it.
    void show();
    void forceShow();

private:
    Preferences& store_;
    Alerts& alerts_;
    Links& links_;
};

}  // namespace qh
