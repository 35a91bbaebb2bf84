#include "server/http_protocol.h"

#include <fmt/core.h>
#include <strings.h>

#include <optional>

#include "server/connection_stream.h"
#include "server/server.h"

namespace qh::server {
namespace {

constexpr size_t kMaxBodyBytes = 16 * 1024;

/// Whether this thread's request was read to its end. If not, what follows it is no request.
// Aligned to a word: the linker mislays a lone one-byte thread-local block, and the program then fails to
// load.
alignas(8) thread_local bool requestConsumed = false;

/// Splits before decoding, so that an encoded slash cannot add a step.
std::vector<std::string> stepsOf(std::string_view target) {
    std::vector<std::string> steps;
    for (auto rest = target.substr(0, target.find('?')); rest.size() > 1;) {
        rest.remove_prefix(1);
        const auto step = rest.substr(0, rest.find('/'));
        steps.push_back(httplib::detail::decode_url(std::string(step), false));
        rest.remove_prefix(step.size());
    }
    return steps;
}

std::string bearerTokenOf(const httplib::Request& raw) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string header = raw.get_header_value("Authorization");
    return header.starts_with(kScheme) ? header.substr(kScheme.size()) : std::string();
}

/// A body's length told twice, or in a form that readers may take apart differently, lets a proxy in front
/// see a request where this sees a body, or the other way round. Such a request gets a refusal, and
/// nothing after it on the connection is read.
std::optional<Response> refuseAmbiguousLength(const httplib::Request& raw) {
    const size_t lengths = raw.get_header_value_count("Content-Length");
    const size_t encodings = raw.get_header_value_count("Transfer-Encoding");
    const std::string length = raw.get_header_value("Content-Length");
    const bool isChunked =
        encodings == 1 && ::strcasecmp(raw.get_header_value("Transfer-Encoding").c_str(), "chunked") == 0;
    const bool isNumber = !length.empty() && length.find_first_not_of("0123456789") == std::string::npos;
    if (lengths + encodings == 0 || (lengths == 0 && isChunked) ||
        (encodings == 0 && lengths == 1 && isNumber))
        return std::nullopt;
    return refuse(Status::BadRequest, "A body has one Content-Length or is chunked, and not both.");
}

bool hasBody(const httplib::Request& raw) {
    return raw.has_header("Transfer-Encoding") || raw.get_header_value<uint64_t>("Content-Length") > 0;
}

/// Returns the refusal, if there is one.
std::optional<Response> readBody(const httplib::Request& raw, const httplib::ContentReader& reader,
                                 Request& request) {
    if (raw.is_multipart_form_data()) return refuse(Status::BadRequest, "Multipart bodies are not read.");
    bool tooLarge = false;
    const bool complete = reader([&](const char* bytes, size_t size) {
        tooLarge = request.body.size() + size > kMaxBodyBytes;
        if (!tooLarge) request.body.append(bytes, size);
        return !tooLarge;
    });
    if (tooLarge) return refuse(Status::TooLarge, "The body is larger than 16 KiB.");
    if (!complete) return refuse(Status::BadRequest, "The body is incomplete.");
    if (raw.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded"))
        httplib::detail::parse_query_text(request.body, request.fields);
    return std::nullopt;
}

void deliver(Response response, httplib::Response& raw) {
    raw.status = static_cast<int>(response.status);
    if (!requestConsumed) raw.set_header("Connection", "close");
    if (response.status == Status::Stored) return;
    raw.body = std::move(response.body);
    raw.set_header("Content-Type", response.contentType);
}

}  // namespace

HttpProtocol::~HttpProtocol() {
    if (svr_sock_ != INVALID_SOCKET) ::close(svr_sock_);
}

int HttpProtocol::bind(const std::string& host, int port) {
    // The library's default also shares the port, which would let a second server start on it unnoticed.
    set_socket_options([](socket_t socket) {
        const int on = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    errno = 0;
    const int taken = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
    if (taken < 0) {
        const auto reason = errno == EADDRINUSE ? "the port is taken" : "the address is not available";
        throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", host, port, reason));
    }
    ::listen(svr_sock_, SOMAXCONN);  // The library leaves room for only five waiting clients.
    return taken;
}

void HttpProtocol::route(HttpListener::Handler handler) {
    handler_ = std::move(handler);
    set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (auto refusal = refuseAmbiguousLength(request)) {
            deliver(*std::move(refusal), response);
            return HandlerResponse::Handled;
        }
        if (request.method == "POST" || request.method == "PUT") return HandlerResponse::Unhandled;
        const bool isGet = request.method == "GET" || request.method == "HEAD";
        deliver(isGet ? answer(Method::Get, request, nullptr)
                      : refuse(Status::MethodNotAllowed, "Only GET, POST and PUT are served."),
                response);
        return HandlerResponse::Handled;
    });
    const auto withBody = [this](Method method) {
        return [this, method](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& reader) {
            deliver(answer(method, request, &reader), response);
        };
    };
    constexpr auto kAnyPath = R"([\s\S]*)";
    Post(kAnyPath, withBody(Method::Post));
    Put(kAnyPath, withBody(Method::Put));
}

void HttpProtocol::converse(int socket, const std::string& address, ConnectionStream::Idling idling) {
    // Answers are whole and small, and a list of ranges would let one request multiply them.
    const auto ignoreRanges = [](httplib::Request& request) { request.ranges.clear(); };
    ConnectionStream stream(socket, address, std::move(idling));
    while (stream.awaitRequest()) {
        requestConsumed = false;
        bool clientIsDone = false;
        const bool answered = process_request(stream, false, clientIsDone, ignoreRanges);
        if (!stream.flush() || !answered) return;
        if (clientIsDone || !requestConsumed) return stream.drain();
    }
}

Response HttpProtocol::answer(Method method, const httplib::Request& raw,
                              const httplib::ContentReader* reader) const {
    Request request{.method = method,
                    .path = stepsOf(raw.target),
                    .bearerToken = bearerTokenOf(raw),
                    .key = raw.get_header_value(std::string(kKeyHeaderName)),
                    .clientAddress = raw.remote_addr,
                    .origin = raw.get_header_value("Origin"),
                    .contentType = raw.get_header_value("Content-Type")};
    if (method == Method::Get) request.fields = raw.params;
    if (reader != nullptr && hasBody(raw)) {
        if (auto refusal = readBody(raw, *reader, request)) return *std::move(refusal);
    }
    requestConsumed = reader != nullptr || !hasBody(raw);
    try {
        return handler_(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillharbor-server: {}\n", error.what());
        return refuse(Status::Failed, "The server could not do that.");
    }
}

}  // namespace qh::server
