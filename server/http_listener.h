#pragma once

#include <chrono>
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
///
/// Connections that wait on their clients, between requests or in the middle of one, give way to new ones:
/// when one client address holds its share, or the server all its threads, the connection that has waited
/// longest is closed, and while the server is busy an idle connection is closed soon. So idle clients,
/// however many, shut no one out.
class HttpListener {
public:
    using Handler = std::function<Response(const Request&)>;

    /// Takes the port, or throws std::runtime_error.
    HttpListener(const std::string& host, int port);
    ~HttpListener();

    void start(Handler handler);
    int port() const { return port_; }

private:
    using Clock = std::chrono::steady_clock;

    struct Connection {
        int socket = -1;
        /// The client's address, or for IPv6 its network.
        std::string address;
        bool closed = false;
        /// Waiting on its client, since `idleSince`: for its next request, for the rest of one, or for
        /// room to send an answer. A request that trickles in holds a thread as an idle client does.
        bool idle = false;
        /// Closed to make room: a request that arrives now is not read.
        bool dropped = false;
        Clock::time_point idleSince;
        std::jthread thread;
    };

    void acceptConnections();
    bool awaitRoom();
    /// Whether the new connection from `address` may be served, having made room for it if need be.
    bool admit(const std::string& address);
    bool dropLongestIdle(const std::string* address);
    void serve(Connection& connection);
    std::chrono::milliseconds beginIdling(Connection& connection);
    bool endIdling(Connection& connection);

    std::unique_ptr<HttpProtocol> protocol_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool stopping_ = false;
    std::list<Connection> connections_;
    /// Those not yet closed.
    size_t open_ = 0;
    std::thread acceptor_;
};

}  // namespace qh::server
