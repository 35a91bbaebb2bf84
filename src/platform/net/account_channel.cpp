#include "platform/net/account_channel.h"

#include <algorithm>

namespace qh {
namespace {

constexpr int kUnauthorized = 401;
constexpr int kOwnedByAnother = 403;

}  // namespace

AccountChannel::AccountChannel(Transport& transport, std::string serverUrl, AccountFile file,
                               std::unique_ptr<WriteQueue> queue, KeptWrites kept)
    : transport_(transport),
      serverUrl_(std::move(serverUrl)),
      file_(std::move(file)),
      hadAccount_(file_.exists()),
      queue_(std::move(queue)),
      keptHeld_(kept.held),
      pathForAccount_(std::move(kept.pathForAccount)) {
    credentials_ = file_.load();
    if (credentials_) user_ = User{.id = credentials_->uid};
    // What an earlier run could not send goes first.
    const std::scoped_lock lock(mutex_);
    sendKeptWrites();
}

void AccountChannel::signIn(std::function<void(const SignInResult&)> then) {
    Http::Continuation report = [this, then = std::move(then)](const HttpResponse& response) {
        if (then) then({.error = response.error, .user = user_.value_or(User{})});
    };
    enqueue({.completion = transport_.onMainThread(std::move(report))});
}

void AccountChannel::write(const std::string& path, std::string body, Transport::Completion completion) {
    const std::scoped_lock lock(mutex_);
    // Kept writes go before this one, so that the server takes them in the order made.
    sendKeptWrites();
    WriteQueue::Write write{queue_->nextNumber(), path, body};
    // Kept from now until it is taken or refused, but sent as itself, with its answer.
    sending_.insert(write.number);
    queue_->keepAhead(write);
    push(
        {.request = HttpRequest{.method = HttpMethod::Put, .url = serverUrl_ + path, .body = std::move(body)},
         .completion = std::move(completion),
         .write = std::move(write)});
}

void AccountChannel::read(const std::string& pathAndQuery, Transport::Completion completion) {
    enqueue({HttpRequest{.url = serverUrl_ + pathAndQuery}, std::move(completion)});
}

void AccountChannel::enqueue(Job job) {
    const std::scoped_lock lock(mutex_);
    push(std::move(job));
}

void AccountChannel::push(Job job) {
    jobs_.push_back(std::move(job));
    if (jobs_.size() == 1) advance();
}

void AccountChannel::holdKeptWrites(bool hold) {
    const std::scoped_lock lock(mutex_);
    if (std::exchange(keptHeld_, hold) && !hold) sendKeptWrites();
}

void AccountChannel::saveKeptWrites() {
    queue_->saveChanges();
}

void AccountChannel::sendKeptWrites() {
    if (keptHeld_) return;
    for (const WriteQueue::Write& kept : queue_->writes()) {
        // A newer write to the same path, on its way already, would be undone by the older one after it.
        const bool outdated = std::ranges::any_of(jobs_, [&kept](const Job& job) {
            return job.write && job.write->path == kept.path && job.write->number > kept.number;
        });
        if (outdated || !sending_.insert(kept.number).second) continue;
        push({.request =
                  HttpRequest{.method = HttpMethod::Put, .url = serverUrl_ + kept.path, .body = kept.body},
              .write = kept,
              .again = true});
    }
}

void AccountChannel::recordEnds(bool answered) {
    std::unique_lock lock(mutex_);
    const auto ended = std::exchange(ended_, {});
    lock.unlock();
    for (const auto& [write, outcome] : ended) queue_->record(write, outcome);
    if (!answered) return;
    lock.lock();
    sendKeptWrites();
}

void AccountChannel::keepUnanswered() {
    const std::scoped_lock lock(mutex_);
    std::vector<WriteQueue::Write> unanswered;
    for (const Job& job : jobs_) {
        if (job.write) unanswered.push_back(*job.write);
    }
    queue_->keepUnanswered(unanswered);
}

void AccountChannel::onSignedIn(const HttpResponse& response) {
    // Saved before the lock is taken, so that no frame waits for the disk.
    const auto credentials = response.ok() ? parseCredentials(response.body) : std::nullopt;
    if (credentials) file_.save(*credentials);
    {
        const std::scoped_lock lock(mutex_);
        takeSignIn(response, credentials);
    }
    recordEnds(credentials.has_value());
}

void AccountChannel::takeSignIn(const HttpResponse& response, const std::optional<Credentials>& credentials) {
    if (credentials) {
        credentials_ = credentials;
        jobs_.front().signedInAfresh = true;
        const bool replaced = std::exchange(hadAccount_, true);
        transport_.onMainThread<User>([this, replaced](const User& user) {
            user_ = user;
            if (replaced && onAccountReplaced) onAccountReplaced(user);
        })({.id = credentials->uid});
    } else {
        finishFirst(response.ok() ? HttpResponse{.error = "The server's answer is not an account"}
                                  : response);
    }
    advance();
}

void AccountChannel::onAnswered(const HttpResponse& response) {
    bool answered = false;
    {
        const std::scoped_lock lock(mutex_);
        const Job& job = jobs_.front();
        // A kept write sent again is not a sign that the server is back, or a failing one would go round.
        answered = !job.again && serverAnswered(response);
        if (response.status == kUnauthorized && job.request->method == HttpMethod::Put &&
            !job.signedInAfresh) {
            credentials_.reset();
        } else {
            finishFirst(response);
        }
        advance();
    }
    recordEnds(answered);
}

void AccountChannel::moveToThisAccount(const WriteQueue::Write& refused) {
    if (!pathForAccount_ || !credentials_) return;
    const auto path = pathForAccount_(refused.path, credentials_->uid);
    if (!path || *path == refused.path) return;
    // A write to that path that is on its way already is newer.
    if (std::ranges::any_of(jobs_, [&path](const Job& job) { return job.write && job.write->path == *path; }))
        return;
    WriteQueue::Write moved{queue_->nextNumber(), *path, refused.body};
    // Kept on the device from now, as the refused one is no more.
    ended_.emplace_back(moved, WriteOutcome::Passing);
    sending_.insert(moved.number);
    push({.request =
              HttpRequest{.method = HttpMethod::Put, .url = serverUrl_ + moved.path, .body = moved.body},
          .write = moved,
          .again = true});
}

void AccountChannel::advance() {
    while (!jobs_.empty() && !jobs_.front().request && credentials_) finishFirst({});
    if (jobs_.empty()) return;

    // Even a read gets the grace at exit, since writes may be waiting behind it.
    auto request = jobs_.front().request;
    const bool needsAccount = !request || request->method == HttpMethod::Put;
    if (needsAccount && !credentials_) {
        transport_.send(
            {.method = HttpMethod::Post, .url = serverUrl_ + "/auth/anonymous", .finishBeforeExit = true},
            std::bind_front(&AccountChannel::onSignedIn, this));
        return;
    }
    if (needsAccount) request->bearerToken = credentials_->token;
    request->finishBeforeExit = true;
    transport_.send(*std::move(request), std::bind_front(&AccountChannel::onAnswered, this));
}

void AccountChannel::finishFirst(const HttpResponse& response) {
    // A silent server fails the whole queue at once. One timeout each would add up to minutes.
    for (size_t count = response.timedOut ? jobs_.size() : 1; count > 0; --count) {
        Job& job = jobs_.front();
        if (job.write) {
            sending_.erase(job.write->number);
            ended_.emplace_back(*job.write, writeOutcome(response));
            // A new write has its answer to carry it under this account's id; a kept one has none.
            if (job.again && response.status == kOwnedByAnother) moveToThisAccount(*job.write);
        }
        if (job.completion) job.completion(response);
        jobs_.pop_front();
    }
}

}  // namespace qh
