#include "server/http_listener.h"

#include <sys/socket.h>
#include <unistd.h>

#include "server/http_protocol.h"

namespace qh::server {
namespace {

constexpr size_t kMaxConnections = 512;
constexpr std::chrono::milliseconds kPauseAfterFailure{50};

}  // namespace

HttpListener::HttpListener(const std::string& host, int port)
    : protocol_(std::make_unique<HttpProtocol>()), port_(protocol_->bind(host, port)) {}

HttpListener::~HttpListener() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
        // Shutting a socket down wakes the thread that sleeps on it.
        ::shutdown(protocol_->listeningSocket(), SHUT_RDWR);
        for (const auto& connection : connections_) {
            if (!connection.closed) ::shutdown(connection.socket, SHUT_RDWR);
        }
    }
    changed_.notify_all();
    if (acceptor_.joinable()) acceptor_.join();
    connections_.clear();
}

void HttpListener::start(Handler handler) {
    protocol_->route(std::move(handler));
    acceptor_ = std::thread([this] { acceptConnections(); });
}

void HttpListener::acceptConnections() {
    while (awaitRoom()) {
        const int socket = ::accept4(protocol_->listeningSocket(), nullptr, nullptr, SOCK_CLOEXEC);
        std::unique_lock lock(mutex_);
        if (socket < 0) {
            changed_.wait_for(lock, kPauseAfterFailure, [this] { return stopping_; });
        } else if (stopping_) {
            ::close(socket);
        } else {
            auto& connection = connections_.emplace_back(Connection{.socket = socket});
            try {
                connection.thread = std::jthread([this, &connection] { serve(connection); });
            } catch (const std::system_error&) {
                // Out of threads: this client is turned away and the others are still served.
                ::close(socket);
                connections_.pop_back();
            }
        }
    }
}

bool HttpListener::awaitRoom() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] {
        connections_.remove_if([](const Connection& connection) { return connection.closed; });
        return stopping_ || connections_.size() < kMaxConnections;
    });
    return !stopping_;
}

void HttpListener::serve(Connection& connection) {
    protocol_->converse(connection.socket);
    const std::scoped_lock lock(mutex_);
    ::close(connection.socket);
    connection.closed = true;
    changed_.notify_all();
}

}  // namespace qh::server
