#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <set>

#include "platform/net/account_file.h"
#include "platform/net/auth.h"
#include "platform/net/transport.h"
#include "platform/net/write_queue.h"

namespace qh {

/// Carries sign-ins and database requests to the server one at a time, in the order made. That order is
/// all it takes for a write to wait for a sign-in, and for a read to see the writes before it.
///
/// A write that the server did not take for a passing reason is kept in `queue` and sent again, before any
/// newer write, whenever the server answers, and at the next start: until it is taken or refused for good.
class AccountChannel {
public:
    struct KeptWrites {
        /// Whether they wait, unsent, from the start.
        bool held = false;
        /// Where one refused as another account's is sent again, for the account's id; nothing to drop it.
        std::function<std::optional<std::string>(const std::string& path, const std::string& accountId)>
            pathForAccount;
    };

    AccountChannel(Transport& transport, std::string serverUrl, AccountFile file,
                   std::unique_ptr<WriteQueue> queue, KeptWrites kept);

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
    const WriteQueue& queue() const { return *queue_; }

    /// Once the transport has stopped: keeps the writes that never had their answer.
    void keepUnanswered();
    /// While held, kept writes are not sent; freed, they go at once.
    void holdKeptWrites(bool hold);
    /// Writes to the device the writes made since it last did.
    void saveKeptWrites();

private:
    struct Job {
        /// None for a sign-in.
        std::optional<HttpRequest> request;
        Transport::Completion completion;
        bool signedInAfresh = false;
        /// For a write: what is kept of it if it is not taken.
        std::optional<WriteQueue::Write> write;
        /// A kept write, sent again.
        bool again = false;
    };

    void enqueue(Job job);
    void onSignedIn(const HttpResponse& response);
    void takeSignIn(const HttpResponse& response, const std::optional<Credentials>& credentials);
    void onAnswered(const HttpResponse& response);

    // These are called with the mutex held.
    void push(Job job);
    void advance();
    void finishFirst(const HttpResponse& response);
    void sendKeptWrites();
    /// A kept write refused as another account's is sent again under this account's id, and kept so.
    void moveToThisAccount(const WriteQueue::Write& refused);

    /// Records the ends of the writes that finishFirst noted; called without the mutex, since it may write
    /// the queue's file. Then sends the kept writes again if `answered`.
    void recordEnds(bool answered);

    Transport& transport_;
    const std::string serverUrl_;
    const AccountFile file_;
    std::optional<User> user_;

    std::mutex mutex_;
    std::optional<Credentials> credentials_;
    /// Whether the device had an account before the one it is about to make.
    bool hadAccount_ = false;
    std::deque<Job> jobs_;
    const std::unique_ptr<WriteQueue> queue_;
    bool keptHeld_ = false;
    const std::function<std::optional<std::string>(const std::string&, const std::string&)> pathForAccount_;
    /// The kept writes that are among the jobs, by number.
    std::set<std::uint64_t> sending_;
    /// Writes that have ended, with how, for recordEnds.
    std::vector<std::pair<WriteQueue::Write, WriteOutcome>> ended_;
};

}  // namespace qh
