#include "platform/net/account_channel.h"

namespace qh {
namespace {

constexpr int kUnauthorized = 401;

}  // namespace

AccountChannel::AccountChannel(Transport& transport, std::string serverUrl, AccountFile file)
    : transport_(transport),
      serverUrl_(std::move(serverUrl)),
      file_(std::move(file)),
      hadAccount_(file_.exists()) {
    credentials_ = file_.load();
    if (credentials_) user_ = User{.id = credentials_->uid};
}

void AccountChannel::signIn(std::function<void(const SignInResult&)> then) {
    Http::Continuation report = [this, then = std::move(then)](const HttpResponse& response) {
        if (then) then({.error = response.error, .user = user_.value_or(User{})});
    };
    enqueue({.completion = transport_.onMainThread(std::move(report))});
}

void AccountChannel::write(const std::string& path, std::string body, Transport::Completion completion) {
    enqueue({HttpRequest{.method = HttpMethod::Put, .url = serverUrl_ + path, .body = std::move(body)},
             std::move(completion)});
}

void AccountChannel::read(const std::string& pathAndQuery, Transport::Completion completion) {
    enqueue({HttpRequest{.url = serverUrl_ + pathAndQuery}, std::move(completion)});
}

void AccountChannel::enqueue(Job job) {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    if (jobs_.size() == 1) advance();
}

void AccountChannel::onSignedIn(const HttpResponse& response) {
    // Saved before the lock is taken, so that no frame waits for the disk.
    const auto credentials = response.ok() ? parseCredentials(response.body) : std::nullopt;
    if (credentials) file_.save(*credentials);

    const std::scoped_lock lock(mutex_);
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
    const std::scoped_lock lock(mutex_);
    const Job& job = jobs_.front();
    if (response.status == kUnauthorized && job.request->method == HttpMethod::Put && !job.signedInAfresh) {
        credentials_.reset();
    } else {
        finishFirst(response);
    }
    advance();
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
        jobs_.front().completion(response);
        jobs_.pop_front();
    }
}

}  // namespace qh
