#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/messages.h"

namespace qh::server {

/// Serves HTTP on an event loop run by a few threads: a connection costs a thread only while its answer
/// is being made, so idle or slow clients hold no worker, and each holds a bounded buffer.
///
/// Connections that wait on their clients, between requests, in the middle of one or after a refusal,
/// give way to new ones: when one client address holds its share, or the server all its connections, the
/// connection that has waited longest is closed, and while the server is busy an idle connection is closed
/// soon. So idle clients, however many, shut no one out.
class HttpListener {
public:
    using Handler = std::function<Response(const Request&)>;

    /// Takes the port, or throws std::runtime_error.
    HttpListener(const std::string& host, int port);
    /// Stops taking connections, closes them, and returns once the answers being made are done.
    ~HttpListener();

    void start(Handler handler);
    int port() const;

private:
    class Loop;
    std::unique_ptr<Loop> loop_;
};

}  // namespace qh::server
