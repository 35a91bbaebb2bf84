#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace qh::server {

/// The body types that the app sends.
inline constexpr auto kForm = "application/x-www-form-urlencoded";
inline constexpr auto kJson = "application/json";

/// A bare connection to a server on this machine, from any loopback address, so that a test can play
/// several clients at once.
class RawConnection {
public:
    /// A `receiveBuffer` in bytes makes the client's side hold little of what the server sends.
    RawConnection(int port, const std::string& from = "127.0.0.1", int receiveBuffer = 0)
        : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        if (receiveBuffer > 0)
            ::setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in address{.sin_family = AF_INET};
        ::inet_pton(AF_INET, from.c_str(), &address.sin_addr);
        if (::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        connected_ = ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawConnection() {
        if (socket_ >= 0) ::close(socket_);
    }
    RawConnection(RawConnection&& other) noexcept
        : socket_(std::exchange(other.socket_, -1)), connected_(other.connected_) {}
    RawConnection& operator=(RawConnection&&) = delete;

    /// Sends a request and leaves its answer unread.
    bool send(const std::string& request) {
        return connected_ &&
               ::send(socket_, request.data(), request.size(), MSG_NOSIGNAL) == std::ssize(request);
    }

    /// Sends as much of `requests` as the connection takes without waiting.
    void sendSome(const std::string& requests) {
        if (connected_) ::send(socket_, requests.data(), requests.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }

    /// Sends a request and reads its answer: its status, or -1 if none came within `wait`.
    int exchange(const std::string& request, std::chrono::milliseconds wait) {
        const auto answer = answerTo(request, wait);
        return answer.empty() ? -1 : std::stoi(answer.substr(9, 3));
    }

    /// Sends a request and reads its whole answer, head and body; empty if none came within `wait`.
    std::string answerTo(const std::string& request, std::chrono::milliseconds wait) {
        const timeval limit{.tv_sec = wait.count() / 1000, .tv_usec = wait.count() % 1000 * 1000};
        ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        if (!send(request)) return {};
        std::string answer;
        for (size_t end = 0;;) {
            char bytes[4096];
            const auto got = ::recv(socket_, bytes, sizeof bytes, 0);
            if (got <= 0) return {};
            answer.append(bytes, static_cast<size_t>(got));
            if (end == 0 && (end = answer.find("\r\n\r\n")) == std::string::npos) {
                end = 0;
                continue;
            }
            const auto length = answer.find("Content-Length: ");
            const size_t body = length == std::string::npos ? 0 : std::stoul(answer.substr(length + 16));
            if (answer.size() >= end + 4 + body) return answer;
        }
    }

    /// Whether the server still holds the connection. Reads whatever has arrived.
    bool isOpen() {
        for (char bytes[4096];;) {
            const auto got = ::recv(socket_, bytes, sizeof bytes, MSG_DONTWAIT);
            if (got > 0) continue;
            return connected_ && got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
    }

    /// `count` connections from `addresses` loopback addresses, 127.0.0.2 and on, each having sent `request`.
    static std::vector<RawConnection> crowd(int port, int count, int addresses, const std::string& request) {
        std::vector<RawConnection> connections;
        for (int i = 0; i < count; ++i) {
            connections.emplace_back(port, "127.0.0." + std::to_string(2 + i % addresses));
            connections.back().send(request);
        }
        return connections;
    }

    static std::string get(const std::string& path, const std::string& headers = "") {
        return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n";
    }
    static std::string post(const std::string& path, const std::string& type, const std::string& body,
                            const std::string& headers = "") {
        return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " + type +
               "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + headers + "\r\n" + body;
    }

private:
    int socket_;
    bool connected_ = false;
};

}  // namespace qh::server
