#pragma once

#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "server/messages.h"

namespace qh::server {

class HttpProtocol;

/// Serves HTTP with a thread for each connection. It accepts them itself, since the library's own loop
/// polls while a connection is idle and waits for that connection when asked to stop.
class HttpListener {
public:
    using Handler = std::function<Response(const Request&)>;

    /// Takes the port, or throws std::runtime_error.
    HttpListener(const std::string& host, int port);
    ~HttpListener();

    void start(Handler handler);
    int port() const { return port_; }

private:
    struct Connection {
        int socket = -1;
        bool closed = false;
        std::jthread thread;
    };

    void acceptConnections();
    bool awaitRoom();
    void serve(Connection& connection);

    std::unique_ptr<HttpProtocol> protocol_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool stopping_ = false;
    std::list<Connection> connections_;
    std::thread acceptor_;
};

}  // namespace qh::server
