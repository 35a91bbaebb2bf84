#pragma once

#include "server/messages.h"
#include "server/question_sets.h"
#include "server/server.h"
#include "server/store.h"

namespace qh::server {

/// What each request means. Safe on any thread.
class Service {
public:
    explicit Service(const Options& options);

    Response answer(const Request& request);

private:
    Response get(const Request& request);
    Response post(const Request& request);
    Response signIn();
    Response addFeedback(const Request& request);
    Response addEvent(const Request& request);

    decltype(Options::now) now_;
    QuestionSets sets_;
    Store store_;
};

}  // namespace qh::server
