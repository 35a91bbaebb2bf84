#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <functional>
#include <string>

namespace qh::server {

/// A client's socket as the HTTP parser sees it. Each request has a budget of bytes and of time, so that
/// no client can fill the memory or keep a thread, and each answer leaves in one piece.
class ConnectionStream final : public httplib::Stream {
public:
    /// Told when the connection waits on its client, and when that wait ends: for its next request, or
    /// in the middle of one, for the rest of the request or for room to send the answer. A client that
    /// keeps a request unfinished holds its connection as surely as an idle one does.
    struct Idling {
        /// Returns how long the connection may stay idle between requests.
        std::function<std::chrono::milliseconds()> begin;
        /// False if the connection has been closed meanwhile to make room for another.
        std::function<bool()> end;
    };

    ConnectionStream(int socket, std::string address, Idling idling);

    /// Sleeps until a request begins. False once the client has gone or has been idle for too long.
    bool awaitRequest();
    bool flush();
    /// Closing with input unread resets the connection, which can cost the client its last answer.
    void drain();

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* into, size_t size) override;
    ssize_t write(const char* from, size_t size) override;
    socket_t socket() const override { return socket_; }
    /// The client's address, for limits only: the service keeps no addresses.
    void get_remote_ip_and_port(std::string& address, int& port) const override {
        address = address_;
        port = 0;
    }
    void get_local_ip_and_port(std::string&, int&) const override {}

private:
    using Clock = std::chrono::steady_clock;

    enum class Received { Some, NoneYet, End };

    Received receive();
    /// In the middle of a request: reads more, waiting on the client until the deadline if need be.
    bool refill();
    /// Between requests, where the wait is told apart by the caller.
    bool waitForInput();
    /// Tells the listener while it waits until the client has sent more or has room for more.
    bool awaitClient(short event, Clock::time_point deadline);
    bool poll(short event, Clock::time_point deadline) const;

    int socket_;
    std::string address_;
    Idling idling_;
    std::array<char, 4096> input_{};
    std::string_view unread_;
    std::string output_;
    Clock::time_point deadline_;
    size_t bytesLeft_ = 0;
};

}  // namespace qh::server
