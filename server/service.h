#pragma once

#include <chrono>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string_view>

#include "server/messages.h"
#include "server/private_files.h"
#include "server/question_sets.h"
#include "server/server.h"
#include "server/store.h"
#include "server/write_limits.h"

namespace qh::server {

/// Writes failures to a stream at most once a second, each line with the count of those it left out.
/// Safe on any thread.
class FailureLog {
public:
    using Clock = std::chrono::steady_clock;

    explicit FailureLog(std::FILE* stream = stderr) : stream_(stream) {}
    /// Tells the count of those still left out.
    ~FailureLog();
    FailureLog(const FailureLog&) = delete;
    FailureLog& operator=(const FailureLog&) = delete;

    void add(std::string_view failure, Clock::time_point now = Clock::now());

private:
    std::FILE* stream_;
    std::mutex mutex_;
    std::optional<Clock::time_point> lastLine_;
    long leftOut_ = 0;
};

/// What each request means. Safe on any thread.
class Service {
public:
    explicit Service(const Options& options);

    /// A request that fails for want of disk or of a sound database gets 500.
    Response answer(const Request& request);
    /// The secret that every request for more than a page must carry; empty if none need it.
    const std::string& key() const { return key_; }

private:
    Response respond(const Request& request);
    bool isFromOwner(const Request& request) const;
    bool mayWrite(WriteLimits::Kind kind, const Request& request);
    Response get(const Request& request);
    Response post(const Request& request);
    Response signIn();
    Response addFeedback(const Request& request);
    Response addEvent(const Request& request);

    decltype(Options::now) now_;
    /// First, so that nothing is touched in a folder that another server holds.
    FolderLock lock_;
    QuestionSets sets_;
    Store store_;
    std::string key_;
    WriteLimits limits_;
    FailureLog failures_;
};

}  // namespace qh::server
