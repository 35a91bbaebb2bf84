/*
 * Hands each account call to the shared `AccountChannel`, which holds the user, so no second copy
 * here can fall out of step.
 */
#include "platform/net/auth.h"

#include "platform/net/account_channel.h"

namespace qh {

const std::optional<User>& Auth::currentUser() const {
    return channel_.user();
}

void Auth::signInAnonymously(std::function<void(const SignInResult&)> then) {
    channel_.signIn(std::move(then));
}

void Auth::whenReplaced(std::function<void(const User&)> then) {
    channel_.onAccountReplaced = std::move(then);
}

}  // namespace qh
