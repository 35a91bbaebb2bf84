#pragma once

#include "server/messages.h"
#include "server/private_files.h"
#include "server/question_sets.h"
#include "server/server.h"
#include "server/store.h"
#include "server/write_limits.h"

namespace qh::server {

/// What each request means. Safe on any thread.
class Service {
public:
    explicit Service(const Options& options);

    Response answer(const Request& request);
    /// The secret that every request for more than a page must carry; empty if none need it.
    const std::string& key() const { return key_; }

private:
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
};

}  // namespace qh::server
