#pragma once

#include <functional>
#include <vector>

#include "platform/scene/handle.h"

namespace qh {

/// A multicast notice. Handlers run in subscription order, and a subscription ends with its owner.
template <class... Args>
class Event {
public:
    void subscribe(const Tracked& owner, std::function<void(Args...)> handler) {
        std::erase_if(subscriptions_, [](const auto& each) { return each->owner.get() == nullptr; });
        subscriptions_.push_back(std::make_shared<Subscription>(Subscription{owner, std::move(handler)}));
    }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void subscribe(Owner& owner, Method method) { subscribe(owner, std::bind_front(method, &owner)); }

    void unsubscribe(const Tracked& owner) {
        for (const auto& each : subscriptions_) {
            if (each->owner.get() == &owner) each->owner = {};
        }
    }

    /// A handler may subscribe, unsubscribe or destroy the event. New handlers wait for the next raise.
    void raise(Args... args) const {
        const auto snapshot = subscriptions_;
        for (const auto& each : snapshot) {
            if (each->owner) each->handler(args...);
        }
    }

private:
    struct Subscription {
        Handle<const Tracked> owner;
        std::function<void(Args...)> handler;
    };

    std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

}  // namespace qh
