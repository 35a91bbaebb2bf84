#include "server/http_listener.h"

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/status.hpp>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "server/http_request.h"

namespace qh::server {
namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr size_t kMaxConnections = 512;
/// One address may hold a quarter of the connections: room for a household or an office behind one
/// address, and for three more such crowds besides.
constexpr size_t kMaxConnectionsPerAddress = kMaxConnections / 4;
/// Past this many connections an idle one is closed soon.
constexpr size_t kBusyConnections = kMaxConnections / 2;
constexpr auto kIdleTime = 15s;
constexpr auto kBusyIdleTime = 1s;
/// For a whole request once it has begun, and for a whole answer.
constexpr auto kRequestTime = 10s;
/// After a refusal, what the client still sends is read for this long, and no more than `kDrainBytes`,
/// since closing with input unread resets the connection, which can cost the client the refusal.
constexpr auto kDrainTime = 1s;
constexpr size_t kDrainBytes = 4 * 1024 * 1024;
constexpr size_t kReadBytes = 4096;
/// Room for a whole header and a read beyond it.
constexpr size_t kBufferBytes = RequestParser::kMaxHeaderBytes + kReadBytes;
constexpr auto kPauseAfterFailure = 50ms;

/// An IPv6 client may hold a whole network of 2^64 addresses, so it is known by that.
std::string addressOf(const tcp::endpoint& peer) {
    const auto address = peer.address();
    if (address.is_v4()) return address.to_string();
    const auto v6 = address.to_v6();
    if (v6.is_v4_mapped()) return net::ip::make_address_v4(net::ip::v4_mapped, v6).to_string();
    auto bytes = v6.to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return fmt::format("{}/64", net::ip::make_address_v6(bytes).to_string());
}

std::string answerText(const Response& response, bool isHead, bool closes) {
    const auto status = static_cast<unsigned>(response.status);
    const auto reason = beast::http::obsolete_reason(static_cast<beast::http::status>(status));
    std::string text =
        fmt::format("HTTP/1.1 {} {}\r\n", status, std::string_view(reason.data(), reason.size()));
    if (response.status != Status::Stored)
        text += fmt::format("Content-Type: {}\r\nContent-Length: {}\r\n", response.contentType,
                            response.body.size());
    if (closes) text += "Connection: close\r\n";
    text += "\r\n";
    if (!isHead && response.status != Status::Stored) text += response.body;
    return text;
}

}  // namespace

class HttpListener::Loop {
public:
    Loop(const std::string& host, int port);

    void start(Handler handler);
    void stop();
    int port() const { return port_; }

private:
    struct Connection {
        explicit Connection(tcp::socket socket) : stream(std::move(socket)) {}

        beast::tcp_stream stream;
        /// The client's address, or for IPv6 its network.
        std::string address;
        /// Making an answer; otherwise it waits on its client, since `quietSince`: for its next request,
        /// for the rest of one, for room to send an answer, or to end after a refusal.
        bool busy = false;
        /// Closed to make room: a request that arrives now is not answered.
        bool dropped = false;
        Clock::time_point quietSince = Clock::now();
        std::list<std::shared_ptr<Connection>>::iterator place;
    };
    using Shared = std::shared_ptr<Connection>;

    net::awaitable<void> acceptConnections();
    net::awaitable<void> converse(Shared connection);
    net::awaitable<void> drain(Connection& connection, beast::flat_buffer& buffer);
    /// Whether the new connection from `address` may be served, having made room for it if need be.
    bool admit(const std::string& address);
    bool dropLongestQuiet(const std::string* address);
    void close(const Shared& connection);
    /// False once the connection has been closed to make room.
    bool beginAnswer(Connection& connection);
    /// Returns how long it may wait for its next request.
    std::chrono::milliseconds beginWait(Connection& connection);
    void forget(const Shared& connection);

    /// A loop on a thread of its own, which keeps each of its connections: a request goes from its
    /// arrival to its answer on one thread.
    struct Worker {
        net::io_context io{1};
        std::optional<net::executor_work_guard<net::io_context::executor_type>> work;
        std::thread thread;
    };

    std::vector<std::unique_ptr<Worker>> workers_;
    tcp::acceptor acceptor_;
    int port_ = 0;
    Handler handler_;

    std::mutex mutex_;
    bool stopping_ = false;
    std::list<Shared> connections_;
    /// Those not closed to make room.
    size_t live_ = 0;
    /// Whether the server has been busy since it last had no connection.
    bool crowded_ = false;
};

/// Answers wait on the database, so there are a few more threads than cores, to keep the loops moving.
HttpListener::Loop::Loop(const std::string& host, int port)
    : workers_([] {
          std::vector<std::unique_ptr<Worker>> workers(
              std::clamp(std::thread::hardware_concurrency(), 4u, 16u));
          for (auto& worker : workers) worker = std::make_unique<Worker>();
          return workers;
      }()),
      acceptor_(workers_.front()->io) {
    beast::error_code error;
    const auto fail = [&](const char* reason) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", host, port, reason));
    };
    // An address as it is, or a name such as "localhost".
    tcp::resolver resolver(acceptor_.get_executor());
    const auto found = resolver.resolve(host, std::to_string(port), tcp::resolver::passive, error);
    if (error || found.empty()) fail("the address is not available");
    const tcp::endpoint endpoint = found.begin()->endpoint();
    // Shares no port: a second server started on a taken one fails rather than runs unnoticed.
    if (acceptor_.open(endpoint.protocol(), error) ||
        acceptor_.set_option(net::socket_base::reuse_address(true), error))
        fail("the address is not available");
    if (acceptor_.bind(endpoint, error))
        fail(error == net::error::address_in_use ? "the port is taken" : "the address is not available");
    if (acceptor_.listen(net::socket_base::max_listen_connections, error))
        fail("the address is not available");
    port_ = acceptor_.local_endpoint().port();
}

void HttpListener::Loop::start(Handler handler) {
    handler_ = std::move(handler);
    net::co_spawn(acceptor_.get_executor(), acceptConnections(), net::detached);
    for (auto& worker : workers_) {
        worker->work.emplace(worker->io.get_executor());
        worker->thread = std::thread([&io = worker->io] { io.run(); });
    }
}

void HttpListener::Loop::stop() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
        for (const auto& connection : connections_) close(connection);
    }
    net::post(acceptor_.get_executor(), [this] {
        beast::error_code ignored;
        acceptor_.close(ignored);
    });
    for (auto& worker : workers_) worker->work.reset();
    for (auto& worker : workers_) {
        if (worker->thread.joinable()) worker->thread.join();
    }
}

net::awaitable<void> HttpListener::Loop::acceptConnections() {
    net::steady_timer pause(acceptor_.get_executor());
    for (size_t next = 0; acceptor_.is_open(); next = (next + 1) % workers_.size()) {
        beast::error_code error;
        tcp::endpoint peer;
        auto socket = co_await acceptor_.async_accept(workers_[next]->io, peer,
                                                      net::redirect_error(net::use_awaitable, error));
        if (error == net::error::operation_aborted || !acceptor_.is_open()) break;
        if (error) {
            // Out of descriptors, most likely: the others are still served, and this client waits.
            pause.expires_after(kPauseAfterFailure);
            co_await pause.async_wait(net::redirect_error(net::use_awaitable, error));
            continue;
        }
        socket.set_option(tcp::no_delay(true), error);
        auto connection = std::make_shared<Connection>(std::move(socket));
        connection->address = addressOf(peer);
        {
            const std::scoped_lock lock(mutex_);
            if (stopping_ || !admit(connection->address)) continue;
            connection->place = connections_.insert(connections_.end(), connection);
            ++live_;
            crowded_ = crowded_ || live_ > kBusyConnections;
        }
        net::co_spawn(connection->stream.get_executor(), converse(connection), net::detached);
    }
}

net::awaitable<void> HttpListener::Loop::converse(Shared connection) {
    auto& stream = connection->stream;
    beast::flat_buffer buffer(kBufferBytes);
    beast::error_code error;
    const auto receive = [&]() -> net::awaitable<bool> {
        const size_t room = std::min(kReadBytes, buffer.max_size() - buffer.size());
        if (room == 0) co_return false;
        const size_t got = co_await stream.async_read_some(buffer.prepare(room),
                                                           net::redirect_error(net::use_awaitable, error));
        buffer.commit(got);
        co_return !error;
    };
    while (true) {
        if (buffer.size() == 0) {
            stream.expires_after(beginWait(*connection));
            if (!co_await receive()) break;
        }
        stream.expires_after(kRequestTime);
        RequestParser parser(connection->address);
        bool continued = false;
        while (true) {
            const auto bytes = buffer.data();
            const size_t used = parser.feed({static_cast<const char*>(bytes.data()), bytes.size()});
            buffer.consume(used);
            if (!parser.needsMore()) break;
            if (used > 0 && buffer.size() > 0) continue;
            if (parser.awaitsContinue() && !continued) {
                continued = true;
                static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
                co_await net::async_write(stream, net::buffer(kContinue),
                                          net::redirect_error(net::use_awaitable, error));
                if (error) break;
            }
            if (buffer.size() == buffer.max_size()) {
                parser.refuseOverlong();
                break;
            }
            beginWait(*connection);
            if (!co_await receive()) break;
        }
        if (parser.needsMore() || !beginAnswer(*connection)) break;

        Request request;
        auto answer = parser.request(request);
        if (!answer) {
            try {
                answer = handler_(request);
            } catch (const std::exception& failure) {
                fmt::print(stderr, "quillharbor-server: {}\n", failure.what());
                answer = refuse(Status::Failed, "The server could not do that.");
            }
        }
        const bool refused = parser.refusal().has_value();
        const bool closes = refused || parser.closesConnection();
        const auto text = answerText(*answer, parser.isHead(), closes);
        beginWait(*connection);
        stream.expires_after(kRequestTime);
        co_await net::async_write(stream, net::buffer(text), net::redirect_error(net::use_awaitable, error));
        if (error) break;
        if (refused) co_await drain(*connection, buffer);
        if (closes) break;
    }
    forget(connection);
}

net::awaitable<void> HttpListener::Loop::drain(Connection& connection, beast::flat_buffer& buffer) {
    auto& stream = connection.stream;
    beast::error_code error;
    stream.socket().shutdown(tcp::socket::shutdown_send, error);
    stream.expires_after(kDrainTime);
    beginWait(connection);
    for (size_t drained = 0; !error && drained < kDrainBytes;) {
        buffer.clear();
        drained += co_await stream.async_read_some(buffer.prepare(kReadBytes),
                                                   net::redirect_error(net::use_awaitable, error));
    }
}

bool HttpListener::Loop::admit(const std::string& address) {
    size_t fromAddress = 0;
    for (const auto& connection : connections_)
        fromAddress += !connection->dropped && connection->address == address;
    if (fromAddress >= kMaxConnectionsPerAddress) return dropLongestQuiet(&address);
    return live_ < kMaxConnections || dropLongestQuiet(nullptr);
}

bool HttpListener::Loop::dropLongestQuiet(const std::string* address) {
    Connection* longest = nullptr;
    for (const auto& connection : connections_) {
        if (connection->busy || connection->dropped) continue;
        if (address != nullptr && connection->address != *address) continue;
        if (longest == nullptr || connection->quietSince < longest->quietSince) longest = connection.get();
    }
    if (longest == nullptr) return false;
    close(*longest->place);
    return true;
}

void HttpListener::Loop::close(const Shared& connection) {
    if (connection->dropped) return;
    connection->dropped = true;
    --live_;
    // The stream belongs to its connection's thread, which closes it between two of its steps.
    net::post(connection->stream.get_executor(), [connection] { connection->stream.close(); });
}

bool HttpListener::Loop::beginAnswer(Connection& connection) {
    const std::scoped_lock lock(mutex_);
    connection.busy = !connection.dropped;
    return connection.busy;
}

std::chrono::milliseconds HttpListener::Loop::beginWait(Connection& connection) {
    const std::scoped_lock lock(mutex_);
    connection.busy = false;
    connection.quietSince = Clock::now();
    return live_ > kBusyConnections ? kBusyIdleTime : kIdleTime;
}

void HttpListener::Loop::forget(const Shared& connection) {
    bool crowdGone = false;
    {
        const std::scoped_lock lock(mutex_);
        if (!connection->dropped) --live_;
        connection->dropped = true;
        connections_.erase(connection->place);
        crowdGone = connections_.empty() && std::exchange(crowded_, false);
    }
    beast::error_code ignored;
    connection->stream.socket().close(ignored);
    // What a crowd of connections took goes back to the system once they have gone.
    if (crowdGone) ::malloc_trim(0);
}

HttpListener::HttpListener(const std::string& host, int port) : loop_(std::make_unique<Loop>(host, port)) {}

HttpListener::~HttpListener() {
    loop_->stop();
}

// The handler is moved on to the loop; clang-tidy cannot parse the loop's coroutines, and so misses the move.
void HttpListener::start(Handler handler) {  // NOLINT(performance-unnecessary-value-param)
    loop_->start(std::move(handler));
}

int HttpListener::port() const {
    return loop_->port();
}

}  // namespace qh::server
