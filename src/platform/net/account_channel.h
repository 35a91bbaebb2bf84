#pragma once

#include <deque>
#include <mutex>

#include "platform/net/account_file.h"
#include "platform/net/auth.h"
#include "platform/net/transport.h"

namespace qh {

/// Carries sign-ins and database requests to the server one at a time, in the order made. That order is
/// all it takes for a write to wait for a sign-in, and for a read to see the writes before it.
class AccountChannel {
public:
    AccountChannel(Transport& transport, std::string serverUrl, AccountFile file);

    /// For the main thread, on which it changes only while continuations are delivered.
    const std::optional<User>& user() const { return user_; }

    /// Told on the main thread, as the user changes, that the account which the device had is gone (its file
    /// was damaged, or the server no longer knows it) and this new one has taken its place.
    std::function<void(const User&)> onAccountReplaced;

    void signIn(std::function<void(const SignInResult&)> then);
    /// Signs in first if there is no account, or if the server no longer knows it.
    void write(const std::string& path, std::string body, Transport::Completion completion);
    void read(const std::string& pathAndQuery, Transport::Completion completion);

    Transport& transport() const { return transport_; }

private:
    struct Job {
        /// None for a sign-in.
        std::optional<HttpRequest> request;
        Transport::Completion completion;
        bool signedInAfresh = false;
    };

    void enqueue(Job job);
    void onSignedIn(const HttpResponse& response);
    void onAnswered(const HttpResponse& response);

    // These are called with the mutex held.
    void advance();
    void finishFirst(const HttpResponse& response);

    Transport& transport_;
    const std::string serverUrl_;
    const AccountFile file_;
    std::optional<User> user_;

    std::mutex mutex_;
    std::optional<Credentials> credentials_;
    /// Whether the device had an account before the one it is about to make.
    bool hadAccount_ = false;
    std::deque<Job> jobs_;
};

}  // namespace qh
