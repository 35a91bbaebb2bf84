#include "server/http_listener.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "server/http_protocol.h"

namespace qh::server {
namespace {

using namespace std::chrono_literals;

constexpr size_t kMaxConnections = 512;
/// One address may hold a quarter of the threads: room for a household or an office behind one
/// address, and for three more such crowds besides.
constexpr size_t kMaxConnectionsPerAddress = kMaxConnections / 4;
/// Past this many connections an idle one is closed soon.
constexpr size_t kBusyConnections = kMaxConnections / 2;
constexpr std::chrono::milliseconds kIdleTime = 15s;
constexpr std::chrono::milliseconds kBusyIdleTime = 1s;
constexpr std::chrono::milliseconds kPauseAfterFailure{50};

/// An IPv6 client may hold a whole network of 2^64 addresses, so it is known by that.
std::string addressOf(const sockaddr_storage& peer) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (peer.ss_family == AF_INET) {
        const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(peer);
        return ::inet_ntop(AF_INET, &ipv4.sin_addr, text.data(), text.size());
    }
    if (peer.ss_family != AF_INET6) return {};
    const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(peer);
    if (IN6_IS_ADDR_V4MAPPED(&ipv6.sin6_addr))
        return ::inet_ntop(AF_INET, &ipv6.sin6_addr.s6_addr[12], text.data(), text.size());
    in6_addr network{};
    std::memcpy(network.s6_addr, ipv6.sin6_addr.s6_addr, 8);
    return fmt::format("{}/64", ::inet_ntop(AF_INET6, &network, text.data(), text.size()));
}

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
        sockaddr_storage peer{};
        socklen_t peerSize = sizeof peer;
        const int socket = ::accept4(protocol_->listeningSocket(), reinterpret_cast<sockaddr*>(&peer),
                                     &peerSize, SOCK_CLOEXEC);
        std::unique_lock lock(mutex_);
        if (socket < 0) {
            changed_.wait_for(lock, kPauseAfterFailure, [this] { return stopping_; });
            continue;
        }
        std::string address = addressOf(peer);
        if (stopping_ || !admit(address)) {
            ::close(socket);
            continue;
        }
        auto& connection =
            connections_.emplace_back(Connection{.socket = socket, .address = std::move(address)});
        ++open_;
        try {
            connection.thread = std::jthread([this, &connection] { serve(connection); });
        } catch (const std::system_error&) {
            // Out of threads: this client is turned away and the others are still served.
            ::close(socket);
            connections_.pop_back();
            --open_;
        }
    }
}

bool HttpListener::awaitRoom() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] {
        connections_.remove_if([](const Connection& connection) { return connection.closed; });
        const auto live = std::ranges::count_if(connections_, [](const Connection& c) { return !c.dropped; });
        return stopping_ || static_cast<size_t>(live) < kMaxConnections ||
               std::ranges::any_of(connections_, &Connection::idle);
    });
    return !stopping_;
}

bool HttpListener::admit(const std::string& address) {
    size_t live = 0;
    size_t fromAddress = 0;
    for (const auto& connection : connections_) {
        if (connection.closed || connection.dropped) continue;
        ++live;
        if (connection.address == address) ++fromAddress;
    }
    if (fromAddress >= kMaxConnectionsPerAddress) return dropLongestIdle(&address);
    return live < kMaxConnections || dropLongestIdle(nullptr);
}

bool HttpListener::dropLongestIdle(const std::string* address) {
    Connection* longest = nullptr;
    for (auto& connection : connections_) {
        if (!connection.idle || connection.closed || connection.dropped) continue;
        if (address != nullptr && connection.address != *address) continue;
        if (longest == nullptr || connection.idleSince < longest->idleSince) longest = &connection;
    }
    if (longest == nullptr) return false;
    longest->dropped = true;
    longest->idle = false;
    ::shutdown(longest->socket, SHUT_RDWR);
    return true;
}

void HttpListener::serve(Connection& connection) {
    protocol_->converse(connection.socket, connection.address,
                        {.begin = [this, &connection] { return beginIdling(connection); },
                         .end = [this, &connection] { return endIdling(connection); }});
    const std::scoped_lock lock(mutex_);
    ::close(connection.socket);
    connection.closed = true;
    connection.idle = false;
    --open_;
    changed_.notify_all();
}

std::chrono::milliseconds HttpListener::beginIdling(Connection& connection) {
    const std::scoped_lock lock(mutex_);
    connection.idle = !connection.dropped;
    connection.idleSince = Clock::now();
    changed_.notify_all();
    return open_ > kBusyConnections ? kBusyIdleTime : kIdleTime;
}

bool HttpListener::endIdling(Connection& connection) {
    const std::scoped_lock lock(mutex_);
    connection.idle = false;
    return !connection.dropped;
}

}  // namespace qh::server
