#pragma once

#include <httplib.h>

#include "server/connection_stream.h"
#include "server/http_listener.h"

namespace qh::server {

/// The HTTP library, used to parse requests and to write answers.
class HttpProtocol final : private httplib::Server {
public:
    ~HttpProtocol() override;

    /// Returns the port taken, or throws std::runtime_error.
    int bind(const std::string& host, int port);
    int listeningSocket() const { return svr_sock_; }

    void route(HttpListener::Handler handler);
    /// Answers the requests of one connection until it ends.
    void converse(int socket, const std::string& address, ConnectionStream::Idling idling);

private:
    Response answer(Method method, const httplib::Request& raw, const httplib::ContentReader* reader) const;

    HttpListener::Handler handler_;
};

}  // namespace qh::server
