#pragma once

#include <functional>
#include <optional>
#include <string>

namespace qh {

class AccountChannel;

struct User {
    std::string id;
    /// Empty for an anonymous user.
    std::string displayName;

    /// The display name, or "anonymous" where there is none, for the log.
    std::string nameForLog() const { return displayName.empty() ? "anonymous" : displayName; }
};

struct SignInResult {
    /// Empty on success.
    std::string error;
    User user;

    bool ok() const { return error.empty(); }
};

/// Anonymous sign-in. The user is kept from one run to the next, for each server apart.
class Auth {
public:
    explicit Auth(AccountChannel& channel) : channel_(channel) {}

    /// Changes only during `Network::deliver`, so a first sign-in never shows right after its request.
    const std::optional<User>& currentUser() const;

    /// Reports the current user if there is one, and never makes a second account.
    void signInAnonymously(std::function<void(const SignInResult&)> then = {});

    /// Called, as the user changes, when the account that the device had is gone (its file was damaged, or
    /// the server no longer knows it) and a new one has taken its place.
    void whenReplaced(std::function<void(const User&)> then);

private:
    AccountChannel& channel_;
};

}  // namespace qh
