/*
 * Carries one client's requests and answers over a socket, receiving and sending without blocking
 * and sleeping only in poll. Each request begins with awaitRequest, which renews the time and
 * bytes that read then draws on. Written answers gather in output_ until flush sends them, and
 * read itself flushes before it waits for more input.
 */
#include "server/connection_stream.h"

#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>

namespace qh::server {
namespace {

using namespace std::chrono_literals;

constexpr auto kRequestTime = 10s;
constexpr auto kDrainTime = 1s;
constexpr size_t kRequestBytes = 128 * 1024;

}  // namespace

ConnectionStream::ConnectionStream(int socket, std::string address, Idling idling)
    : socket_(socket), address_(std::move(address)), idling_(std::move(idling)) {
    const int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

bool ConnectionStream::awaitRequest() {
    // Bytes left from the last read already begin the next request, so there is no idle wait.
    if (unread_.empty()) {
        deadline_ = Clock::now() + idling_.begin();
        const bool arrived = waitForInput();
        // The call to end comes first, so that it follows begin even when nothing arrived.
        if (!idling_.end() || !arrived) return false;
    }
    deadline_ = Clock::now() + kRequestTime;
    bytesLeft_ = kRequestBytes;
    return true;
}

bool ConnectionStream::flush() {
    // The answer gets a time of its own, whatever the request has used of deadline_.
    const auto deadline = Clock::now() + kRequestTime;
    for (std::string_view rest = output_; !rest.empty();) {
        // Without MSG_NOSIGNAL, a client that has gone would raise SIGPIPE, which by default ends
        // the process.
        const auto sent = ::send(socket_, rest.data(), rest.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) {
            rest.remove_prefix(static_cast<size_t>(sent));
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!awaitClient(POLLOUT, deadline)) return false;
        } else if (errno != EINTR) {
            return false;
        }
    }
    output_.clear();
    return true;
}

void ConnectionStream::drain() {
    ::shutdown(socket_, SHUT_WR);
    deadline_ = Clock::now() + kDrainTime;
    while (waitForInput()) continue;
}

ssize_t ConnectionStream::read(char* into, size_t size) {
    // A client may wait for "100 Continue" before it sends more, hence the flush.
    if (bytesLeft_ == 0 || (unread_.empty() && !(flush() && refill()))) return -1;
    const size_t count = unread_.copy(into, std::min(size, bytesLeft_));
    unread_.remove_prefix(count);
    // With 300 bytes left, a read of 1000 gets at most 300, and the next one fails.
    bytesLeft_ -= count;
    return static_cast<ssize_t>(count);
}

ssize_t ConnectionStream::write(const char* from, size_t size) {
    output_.append(from, size);
    return static_cast<ssize_t>(size);
}

ConnectionStream::Received ConnectionStream::receive() {
    while (true) {
        const auto count = ::recv(socket_, input_.data(), input_.size(), MSG_DONTWAIT);
        if (count > 0) {
            // The view points into input_, which the next receive overwrites, so unread bytes must
            // be used up first.
            unread_ = {input_.data(), static_cast<size_t>(count)};
            return Received::Some;
        }
        if (count < 0 && errno == EINTR) continue;
        return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) ? Received::NoneYet : Received::End;
    }
}

bool ConnectionStream::refill() {
    while (true) {
        const auto received = receive();
        if (received != Received::NoneYet) return received == Received::Some;
        if (!awaitClient(POLLIN, deadline_)) return false;
    }
}

bool ConnectionStream::waitForInput() {
    while (true) {
        const auto received = receive();
        if (received != Received::NoneYet) return received == Received::Some;
        if (!poll(POLLIN, deadline_)) return false;
    }
}

bool ConnectionStream::awaitClient(short event, Clock::time_point deadline) {
    // The idle time that begin returns is ignored, as the caller's deadline holds here.
    idling_.begin();
    const bool ready = poll(event, deadline);
    return idling_.end() && ready;
}

bool ConnectionStream::poll(short event, Clock::time_point deadline) const {
    while (true) {
        // Rounding up turns the last 0.4 ms into a wait of 1 ms instead of giving up early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd waiting{.fd = socket_, .events = event};
        if (left <= 0ms) return false;
        const int ready = ::poll(&waiting, 1, static_cast<int>(left.count()));
        if (ready > 0) return true;
        // After a signal the loop works out the time left again, so interruptions do not lengthen
        // the wait.
        if (ready == 0 || errno != EINTR) return false;
    }
}

}  // namespace qh::server
